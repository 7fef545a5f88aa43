// E-mail alerts of the three LAN channels: two servers, which share one table of alerts.
#include "config/core/file.hpp"
#include "config/settings/settings.h"

namespace {

using sivo::config::Record;

constexpr size_t kAlerts = 16;
constexpr uint16_t kPort = 25;
constexpr uint16_t kSecurePort = 465;

void describeSmtp(Record& r, const char* section) {
    r.section(section);
    r.u8("EnableDisableSMTP", 1);
    r.u8("EnableDisableSmtpAuth");
    r.bytes("ServerAddr", 4);
    r.bytes("IP6_ServerAddr", 16);
    r.text("UserName", 65);
    r.text("Passwd", 65);
    r.u8("NoofDestinations", 15);  // all alerts are moved, whatever this says
    r.texts("Subject", kAlerts, 32);
    r.texts("Msg", kAlerts, 64);
    r.text("SenderAddr", 64);
    r.text("Servername", 64);
    r.u16("SmtpPort", kPort);
    r.u16("SmtpSecurePort", kSecurePort);
    r.bytes("UserID", kAlerts);

    r.u8("EnableDisableSMTP2");
    r.u8("EnableDisableSmtp2Auth");
    r.bytes("Server2Addr", 4);
    r.bytes("IP6_Server2Addr", 16);
    r.text("UserName2", 65);
    r.text("Passwd2", 65);
    r.text("Sender2Addr", 64);
    r.text("Server2name", 64);
    r.u16("Smtp2Port", kPort);
    r.u16("Smtp2SecurePort", kSecurePort);

    r.text("EncryptedHexPswd", 130);
    r.text("EncryptedHexPswd2", 130);
}

}  // namespace

SIVO_RECORD_PAIR(SMTPConfig1_LoadFile, SMTPConfig1_SaveFile, describeSmtp, "SMTPLAN1Configuration")
SIVO_RECORD_PAIR(SMTPConfig2_LoadFile, SMTPConfig2_SaveFile, describeSmtp, "SMTPLAN2Configuration")
SIVO_RECORD_PAIR(SMTPConfig3_LoadFile, SMTPConfig3_SaveFile, describeSmtp, "SMTPLAN3Configuration")
