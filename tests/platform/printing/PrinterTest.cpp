// SPDX-License-Identifier: Apache-2.0
// Device URIs as print systems write them.

#include "platform/printing/Printer.h"

#include <gtest/gtest.h>

namespace {

/// The host; "none" for a URI without one, "no URI" for what is none.
std::string hostOf(const char *uri) {
  const auto parsed = orvek::parseDeviceURI(QString::fromUtf8(uri));
  if (!parsed) return "no URI";
  return parsed->host.isNull() ? "none" : parsed->host.toStdString();
}

TEST(DeviceURI, NamesItsHost) {
  EXPECT_EQ(hostOf("ipp://host:631/ipp/print"), "host");
  EXPECT_EQ(hostOf("socket://10.0.0.7"), "10.0.0.7");
  EXPECT_EQ(hostOf("lpd://user:word@under_score/queue"), "under_score");
  EXPECT_EQ(hostOf("https://printer.example:443/ipp?waitjob=false"), "printer.example");
}

TEST(DeviceURI, HoldsAddressesOfIPv6) {
  EXPECT_EQ(hostOf("ipp://[2001:db8::7]:631/"), "2001:db8::7");
  EXPECT_EQ(hostOf("ipp://[v1.fe80::1+eth0]/"), "fe80::1%eth0");
}

TEST(DeviceURI, HasItsServiceNameDecodedAndFullyQualified) {
  EXPECT_EQ(hostOf("dnssd://Name%20With%20%5Bbrackets%5D._ipp._tcp.local./?uuid=1"),
            "Name With [brackets]._ipp._tcp.local.");
  EXPECT_EQ(hostOf("dnssd://Name._pdl-datastream._tcp.local/"), "Name._pdl-datastream._tcp.local.");
  EXPECT_EQ(hostOf("dnssd://B%C3%BCro._ipps._tcp.local/"), "B\xC3\xBCro._ipps._tcp.local.");
}

TEST(DeviceURI, MayHoldUnescapedTextBeyondASCII) {
  EXPECT_EQ(hostOf("dnssd://B\xC3\xBCro 2._ipp._tcp.local/"), "B\xC3\xBCro 2._ipp._tcp.local.");
}

TEST(DeviceURI, OfALocalDeviceHasNoHost) {
  for (const char *uri :
       {"usb://Orvek/6180?serial=1", "file:///dev/null", "file:/dev/null", "parallel:/dev/lp0",
        "serial:/dev/ttyS0?baud=9600", "hp:/usb/Some_Printer?serial=1", "hpfax://maker/model",
        "cups-brf://somewhere/", "beh:/1/3/5/usb://Orvek/6180"}) {
    EXPECT_EQ(hostOf(uri), "none") << uri;
  }
}

TEST(DeviceURI, OfEveryNetworkDeviceHasAHost) {
  for (const char *scheme :
       {"ipp", "ipps", "http", "https", "socket", "lpd", "dnssd", "smb", "snmp", "IPP"}) {
    EXPECT_EQ(hostOf((std::string(scheme) + "://Host/").c_str()), "Host") << scheme;
  }
}

TEST(DeviceURI, IsFoundInsideOfTheOneThatTriesAgain) {
  EXPECT_EQ(hostOf("beh:/1/3/5/socket://printer:9100"), "printer");
  EXPECT_EQ(hostOf("beh:/1/3/5/dnssd://A%20B._ipp._tcp.local/"), "A B._ipp._tcp.local.");
  EXPECT_EQ(hostOf("beh:/1/3/socket://printer"), "none");
}

TEST(DeviceURI, IsNotMadeOfAnything) {
  EXPECT_EQ(hostOf(""), "no URI");
  EXPECT_EQ(hostOf("ipp://[::1"), "no URI");
  EXPECT_EQ(hostOf("ipp://host:notaport/"), "no URI");
}

TEST(Printer, GivesItsDeviceURIWithAStatus) {
  std::optional<orvek::DeviceURI> uri;
  EXPECT_EQ(PMPrinterCopyDeviceURI(PMPrinterCreateWithDeviceURI(QStringLiteral("ipp://h/")), &uri),
            noErr);
  ASSERT_TRUE(uri);
  EXPECT_EQ(uri->text, QStringLiteral("ipp://h/"));
  EXPECT_EQ(PMPrinterCopyDeviceURI(nullptr, &uri), kPMInvalidParameter);
  EXPECT_FALSE(uri);
  EXPECT_EQ(PMPrinterCopyDeviceURI(nullptr, nullptr), kPMInvalidParameter);
}

}  // namespace
