/*
 * Maps each device class to the data-point keys of its device information list (kKonfigKeys) and
 * its operating data list (kBetriebKeys). Each lookup returns a reference to a vector kept in this
 * file, and DataListForm uses that vector both to append rows and to address them later by
 * position. A key's place in its vector is therefore its row number: inserting, removing or
 * reordering keys moves every row after that point. Several classes may point to one vector.
 */
#include "datalisttables.h"

#include "devicelist.h"

namespace {

// clang-format off
const DataListKeys kKonfigWBus = {
    "CFGWBUS", "CFGName", "CFGKraftFIX", "CFGSGID", "CFGDSID", "CFGSWID", "CFGHWVer",
    "CFGSWVer", "CFGSWVerEE", "CFGDATESG", "CFGDATEHG", "CFGKUID", "CFGSNR", "CFGPKENN"};
// Each string is looked up in the data-point table as it stands; a key the table does not know
// gives a row with empty cells.
const DataListKeys kKonfigKLine = {
    "CFGBUS", "CFGName", "CFGKraft", "CFGSGID", "CFGKUID", "CFGDATESG", "CFGHWVer", "CFGSWVer",
    "CFGPPGNR"};
const DataListKeys kKonfigKX3141 = {
    "CFGSBUSVER", "CFGName", "CFGKraft", "CFGSGID", "CFGSWVER", "CFGSGDATE", "CFGSNR"};
const DataListKeys kKonfigKX3166 = {
    "CFGSBUSVER", "CFGSYS_NAME", "CFGKraft", "CFGHG_CLASS", "CFGET_ID", "CFGDS_ID", "CFGHW_ID",
    "CFGHW_DATE", "CFGHW_VER", "CFGSW_BOOT_SW_ID", "CFGSW_BOOT_DEV_ID", "CFGSW_BOOT_DATE",
    "CFGSW_APPL_HW_ID", "CFGSW_APPL_SW_ID", "CFGSW_APPL_DEV_ID", "CFGSW_APPL_LEN",
    "CFGSW_APPL_CRC", "CFGSW_RTOS_DATE", "CFGSW_SIML_DATE", "CFGSG_DATE", "CFGSG_SNR",
    "CFGBORAD_TEST", "CFGHG_DEV_ID", "CFGEOL_TEST", "CFGDS_DATE"};

// An operating data table may also name keys that other tables use; each row is simply the point
// the key names.
const DataListKeys kBetriebKX3090 = {
    "BETTBR", "BETTEIN", "BETSTACNT", "CFGUMIN", "CFGUMAX", "CFGTUMIN", "CFGTUMAX"};
// For example, BETRIEB_RowKeys(dcKX3024) returns these 4 keys, so the list has 4 rows, with
// BETTEIN in row 0 and BETSTACNT in row 3.
const DataListKeys kBetriebKX3024 = {"BETTEIN", "BETTUP", "BETTBR", "BETSTACNT"};
const DataListKeys kBetriebKX3117 = {
    "BETTEIN", "BETTUP", "BETTBR", "BETSTACNT", "BETSTZ", "BETFAZ", "OVRTEMPOBE", "OVRTEMPUNT",
    "BETTEMPLPT", "BETSTEMPDST", "BETSBGRPM", "OVRBGPWM", "OVRUP", "BETSTEMPUEH"};
const DataListKeys kBetriebKX3141 = {
    "BETONTIME", "BETUPTIME", "BETHEATTIME", "OVRHEIZ_ZEIT", "OVRTEMGRAD", "BETSTART", "BETSTZ",
    "BETFAZ", "BETFARZ", "BETSZ_P10", "BETSZ_M10", "BETSZ_M20", "BETSZ_M30", "BETSZ_M40",
    "BETZZ_M40", "OVRSTV", "BETHGV", "OVRST_BRENN", "OVRST_US", "OVRLFW", "OVRLSBUSHS",
    "OVRLSBUSUPFA", "OVRUGATE", "OVRUZFM", "OVRUUPFA", "OVRTEMPUEHS", "OVRSTROMUP",
    "OVRSTROMUPCNT", "OVRSTROMCU", "OVRSTROMCUCNT", "BETVHSTROM", "OVRCRC"};
const DataListKeys kBetriebKX3166 = {
    "BETONTIME", "BETUPTIME", "BETHEATTIME", "BETSTACNT", "BETSTZ", "BETFAZ", "BETMBRZ_U",
    "BETMBRZ_U_G", "OVRBGRPM_S", "OVRKOMP", "OVRKOMPTEST", "OVRBUSSTATE", "OVRTUS", "OVRTOS",
    "OVRTEMPCPU", "BET_AD_UEPR", "BET_AD_MV", "BET_AD_ZFG", "BET_AD_WTS", "BET_AD_UEHS",
    "BET_AD_UB", "BET_AD_HS", "BET_AD_UPFA", "BET_AD_KL61", "BET_AD_SPAR", "BET_AD_FL",
    "BET_AD_I_UP", "BET_AD_U_UP", "BET_AD_U_MV", "BET_AD_U_ZFG", "BET_AD_T_CPU", "BET_AD_RPM",
    "OVRTEST1", "OVRTEST2"};
// clang-format on

const DataListKeys kNone;

// The rows of each class; none for dcNone and the boot loader. The class-3 unit shows the same
// W-Bus identification as the class-1 unit.
constexpr DeviceClassRow<const DataListKeys*> kKonfigKeys[] = {
    {dcNone, &kNone},         {dcKX3090, &kKonfigWBus},   {dcKX3024, &kKonfigKLine},
    {dcKX3117, &kKonfigWBus}, {dcKX3141, &kKonfigKX3141}, {dcKX3166, &kKonfigKX3166},
    {dcLoader, &kNone},
};
// The build stops here if DEVICE_RowPerClass rejects the table, so any change to the table or to
// the class list must keep it accepted.
static_assert(DEVICE_RowPerClass(kKonfigKeys));

// Same layout as kKonfigKeys, with one vector per class in the operating data list.
constexpr DeviceClassRow<const DataListKeys*> kBetriebKeys[] = {
    {dcNone, &kNone},
    {dcKX3090, &kBetriebKX3090},
    {dcKX3024, &kBetriebKX3024},
    {dcKX3117, &kBetriebKX3117},
    {dcKX3141, &kBetriebKX3141},
    {dcKX3166, &kBetriebKX3166},
    {dcLoader, &kNone},
};
static_assert(DEVICE_RowPerClass(kBetriebKeys));

}  // namespace

const DataListKeys& KONFIG_RowKeys(TDeviceClass deviceClass) {
    // The pointer that DEVICE_Facts finds is dereferenced as is; every entry in the tables here
    // points to a vector, kNone included.
    return *DEVICE_Facts(kKonfigKeys, deviceClass);
}

const DataListKeys& BETRIEB_RowKeys(TDeviceClass deviceClass) {
    return *DEVICE_Facts(kBetriebKeys, deviceClass);
}
