// The single EOL cell window's logic on a diagnosis session with the simulated units: the
// window's fields as fakes, its buttons pressed and the sequence run to its end.
#pragma once

#include "eolcell.h"
#include "fakeui.h"
#include "simsession.h"

class CellRig : public SimSession {
public:
    CellRig() : cell(h.engine, session.buses(), controls()) {
        h.engine.clients().setClient(ClientSlot::EolCell, &cell);
        h.engine.clients().setClient(ClientSlot::Session, &session);
        // The main window's broadcasts of the link state and the device class.
        h.engine.windowHooks.UI_UpdateLinkState = [this] {
            cell.SetLinkState(h.engine.AdapterReady);
            cell.SetDeviceClass(h.engine.DeviceClass);
        };
        h.engine.windowHooks.UI_UpdateSessionState = [this] {
            cell.SetDeviceClass(h.engine.DeviceClass);
        };
    }
    EolCellControls controls() {
        EolCellControls c{&e1, &e3, &e4, &e5, &e6, &e7, &e8, &e9, &e10, {}};
        c.enableButtons = [this](bool on) { buttons = on; };
        return c;
    }
    void startUp(ISimControlUnit& unit, int row) {
        adapter = addAdapter();
        h.sim.attachUnit(adapter, &unit);
        showAndBegin(row);
        ASSERT_TRUE(runUntil([&] { return h.engine.SessionUp; }, 15000));
        h.advance(500);
        h.ui.boxes.clear();
        cell.SetLinkState(true);
        cell.SetDeviceClass(h.engine.DeviceClass);
    }
    // Types into a field, leaves it, and waits for the sequence of the button to end.
    void typeAddress(const char* hex) {
        e1.value = hex;
        cell.Edit1Exit();
    }
    void read(const char* addressHex) {
        typeAddress(addressHex);
        cell.Button2Click();
        settle();
    }
    void write(const char* addressHex, const char* valueHex) {
        typeAddress(addressHex);
        e8.value = valueHex;
        cell.Edit8Exit();
        cell.Button3Click();
        settle();
    }
    void settle() {
        ASSERT_TRUE(runUntil([&] { return !cell.Running(); }, 10000));
        EXPECT_TRUE(buttons);
    }
    int sentCount(const char* txPrefix) const {
        int n = 0;
        for (const auto& l : h.log.lines) n += l.text.rfind(ByteString("TX: ") + txPrefix, 0) == 0;
        return n;
    }

    FakeEdit e1, e3, e4, e5, e6, e7, e8, e9, e10;
    bool buttons = false;
    size_t adapter = 0;
    EolCellService cell;
};
