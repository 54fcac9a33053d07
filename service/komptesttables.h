// The component test's per-class facts, shared by its dialog flow (komptest.cpp) and its
// request machine (komptestrequests.cpp): the component captions, each class's component list
// and the way its unit is switched, the states that allow a test and the test plug's window.
// Private to the component test.
#pragma once

#include <cstdint>

#include "deviceclass.h"
#include "records.h"

namespace KompTables {

// The caption of a component by its label number, untranslated ("" for a label no class lists).
const char* kompCaption(int n);

// What a component row sends as its setpoint.
enum class Setpoint {
    None,      // no setpoint entry: the class's value for none
    Fixed100,  // a fixed 100 %, not editable
    Editable,  // an editable motor speed
    OneByte3,  // the solenoid valve: the single byte 3
};

struct Row {
    int komp;  // caption label
    uint8_t code;
    Setpoint setpoint;
    bool pumpTest;
    bool gasSupply;  // ask that the gas supply is shut first
};

// How the component test works with the unit of one device class: everything of the test
// that differs between the classes is here.
struct KompClass {
    enum Way : uint8_t {
        NoWay,        // the class has no component test
        WBus,         // W-Bus command 0x45; the unit ends a timed component itself
        KLine,        // the K-Line session, then the routine with the five outputs
        SBus,         // S-Bus messages 14 and 15; the unit ends a timed component itself
        SBusCounted,  // the same through the unit's module, the runtime counted here
    };
    Way way = NoWay;
    const Row* rows = nullptr;
    int count = 0;
    // The runtime entry and its default (0..255), the highest editable setpoint.
    bool hasRuntime = false;
    int32_t runtime = -1;
    long double setpointMax = 0;
    // How a setpoint goes out: doubled or as it is, what a row without one sends, and in 16
    // bits or one byte.
    bool setpointDoubled = false;
    int16_t noSetpoint = -1;
    bool wideSetpoint = true;
    // The operating states that allow a test: the state word's high byte, or the whole word,
    // is one of these. A class without any allows every state with the controls off.
    bool byHighByte = false;
    int32_t allowed[3] = {0, 0, 0};
    int allowedCount = 0;
    // The test plug in place of the temperature sensor: OVRTEMP and this data point both
    // read within low..high (°C). None: no plug is needed.
    const char* plugPoint = nullptr;
    long double plugLow = 0;
    long double plugHigh = 0;
    // The unit's own names of its states, for a refusal that names the allowed ones (the
    // overview shows the same names). None: the refusal names "Einsatzbereit".
    ByteString (*stateName)(uint16_t state) = nullptr;

    bool needsTestPlug() const { return plugPoint != nullptr; }
    bool sbus() const { return way == SBus || way == SBusCounted; }
    bool unitEndsRuntime() const { return way == WBus || way == SBus; }
};

// The facts of a device class; dcNone and the boot loader have no test.
const KompClass& classOf(TDeviceClass deviceClass);
// The caption label of a component code in a class's list (0: none).
int labelOf(TDeviceClass deviceClass, uint8_t code);
// The row of a radio (1-based) in a class's list; nullptr outside it.
const Row* rowOf(TDeviceClass deviceClass, int radio);

}  // namespace KompTables
