// The serial/modem channel. Each "Total..." key is only a setting: it never limits its table.
#include "config/core/file.hpp"
#include "config/settings/settings.h"

namespace {

using sivo::config::Name;
using sivo::config::Record;

constexpr size_t kDestinations = 5;
constexpr size_t kTapAccounts = 3;
constexpr size_t kPppAccounts = 3;
constexpr size_t kBlockWidth = 16;  // IPMI moves a long string in blocks

void describeSessions(Record& r) {
    r.u8("SetInProgress");
    r.u8("AuthTypeSupport", 0x17);

    r.subsection("AuthTypeEnable");
    r.u8("Callback", 0x11);
    r.u8("User", 0x11);
    r.u8("Operator", 0x11);
    r.u8("Admin", 0x11);
    r.u8("oem", 0x11);

    r.mainSection();
    r.u8("ConnectionMode", 0x85);
    r.u8("SessionInactivity", 2);

    r.subsection("ChannelCallBackCtrl");
    r.u8("CallBackEnable", 1);
    r.u8("CBCPnegopt", 3);
    r.u8("CallBackDes1");
    r.u8("CallBackDes2");
    r.u8("CallBackDes3");

    r.mainSection();
    r.u8("SessionTermination", 3);
}

void describeModem(Record& r) {
    r.subsection("IpmiMsgCommSet");
    r.u8("FlowCtrl");
    r.u8("BitRate", 8);

    r.subsection("MUXSwitchCtrl");
    r.u8("Data1", 0x77);
    r.u8("Data2", 8);

    r.subsection("RingTime");
    r.u8("RingDuration");
    r.u8("RingDeadTime");

    r.mainSection();
    r.texts("ModemInitString", 4, kBlockWidth);
    r.text("ModemEscapeSeq", 6);
    r.text("ModemHangup", 9, "ATH");
    r.text("ModemDialCmd", 9, "ATDT");
}

void describeAlertDestinations(Record& r) {
    r.mainSection();
    r.u8("PageBlockOut");
    r.text("CommunityString", 19);
    r.u8("TotalAlertDest", 5);
    for (size_t i = 0; i < kDestinations; ++i) {
        r.subsection("DestinationInfo", i);
        r.u8("DesType", i == 0 ? 3 : 0);
        r.u8("AlertAckTimeout", i == 0 ? 5 : 0);
        r.u8("Retries");
        r.u8("DesTypeSpecific", i == 0 ? 0x10 : 0);
    }

    r.mainSection();
    r.u8("CallRetryInterval");
    for (size_t i = 0; i < kDestinations; ++i) {
        r.subsection("DestComSet", i);
        r.u8("FlowControl");
        r.u8("BitRate", i == 0 ? 6 : 0);
    }

    r.mainSection();
    r.u8("TotalDialStr", 5);
    for (size_t i = 0; i < kDestinations; ++i) {
        r.texts(Name("DestDialStrings").index(i), 3, kBlockWidth);
    }

    r.u8("TotalDestIP", 5);
    for (size_t i = 0; i < kDestinations; ++i) {
        r.subsection("DestAddr", i);
        r.bytes("ip", 4);
    }
}

void describeTapPaging(Record& r) {
    r.mainSection();
    r.u8("TotalTAPAcc", 5);
    r.bytes("TAPAccountSelector", kTapAccounts);
    r.texts("TAPPasswd", kTapAccounts, 8);
    r.texts("TAPPagerIDStrings", kTapAccounts, 14);
    for (size_t i = 0; i < kTapAccounts; ++i) {
        r.subsection("TAPServiceSettings", i);
        r.u8("TAPConfirmation");
        r.text("TAPServiceTypeChars", 3);
        r.u32("TAPCtrlESCMask", i == 0 ? 0xFFFF : 0);
        r.u8("TimeOutParam1");
        r.u8("TimeOutParam2");
        r.u8("TimeOutParam3");
        r.u8("RetryParam1");
        r.u8("RetryParam2");
    }
}

void describeTerminalMode(Record& r) {
    r.subsection("Termconfig");
    r.u8("Data1");
    r.u8("Data2", 1);
}

void describePppLink(Record& r) {
    r.subsection("PPPProtocolOptions");
    r.u8("SnoopControl");
    r.u8("NegControl");
    r.u8("NegConfig");

    r.mainSection();
    r.u16("PPPPrimaryRMCPPort");
    r.u16("PPPSecondaryRMCPPort");
    r.u8("PPPLinkAuth");
    r.text("CHAPName", 16);

    r.subsection("PPPACCM");
    r.u32("ReceiveACCM");
    r.u32("TransmitACCM");

    r.subsection("PPPSnoopACCM");
    r.u32("ReceiveACCM");
}

void describePppAccounts(Record& r) {
    r.mainSection();
    r.u8("TotalPPPAcc", 3);
    r.bytes("PPPAccDialStrSel", kPppAccounts);
    r.byteRows("PPPAccIPAddress", kPppAccounts, 4);
    r.texts("PPPAccUserNames", kPppAccounts, 17);
    r.texts("PPPAccUserDomain", kPppAccounts, 17);
    r.texts("PPPAccUserPasswd", kPppAccounts, 17);
    r.bytes("PPPAccAuthSettings", kPppAccounts);
    r.bytes("PPPAccConnHoldTimes", kPppAccounts);
}

void describePppProxy(Record& r) {
    r.subsection("PPPUDPProxyIPHeadData");
    r.bytes("SrcIPAddress", 4);
    r.bytes("DestIPAddress", 4);

    r.mainSection();
    r.u16("PPPUDPProxyTransmitBuffSize");
    r.u16("PPPUDPProxyReceiveBuffSize");
    r.bytes("PPPRemoteConsoleIPAdd", 4);
}

void describeBadPasswordPolicy(Record& r) {
    r.subsection("BadPasswd");
    r.u8("GenEvent", 1);
    r.u8("ThreshNum");
    r.u16("ResetInterval");
    r.u16("LockoutInterval");
}

void describeSerialModem(Record& r) {
    r.section("SerialCfgParams");
    describeSessions(r);
    describeModem(r);
    describeAlertDestinations(r);
    describeTapPaging(r);
    describeTerminalMode(r);
    describePppLink(r);
    describePppAccounts(r);
    describePppProxy(r);
    describeBadPasswordPolicy(r);
}

}  // namespace

SIVO_RECORD_PAIR(SMConfig_LoadFile, SMConfig_SaveFile, describeSerialModem)
