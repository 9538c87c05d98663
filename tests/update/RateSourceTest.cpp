// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/RateSource.h"

#include <gtest/gtest.h>

#include "support/ParamName.h"

namespace {

// Checks how the text of a setting is turned into a RateSource. An empty setting or the word
// "reference" in any case selects the reference address passed beside it; the other rows are read
// as the host of a list. The table passes this one address throughout, and a last test passes a
// different one to show that its parts are not fixed.
constexpr std::u16string_view kReference = u"https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";

struct SourceCase {
  const char* name;
  std::u16string_view setting;
  bool reference;
  // Follows the scheme: true for https, false for http and for a host written without a scheme.
  bool secure;
  std::u16string_view server;
  // Has no leading slash. The hosts of a list all get "xml.aspx".
  std::u16string_view object;
  // The whole address for the reference rates, but only scheme and host for a list, where it
  // equals the site.
  std::u16string_view destination;
  std::u16string_view site;
};

class RateSourceSetting : public ::testing::TestWithParam<SourceCase> {};

TEST_P(RateSourceSetting, namesTheReferenceRatesOrAListHost) {
  const SourceCase& c = GetParam();
  const RateSource source = ReadRateSource(c.setting, kReference);
  EXPECT_EQ(source.reference, c.reference);
  EXPECT_EQ(source.secure, c.secure);
  EXPECT_EQ(source.server, c.server);
  EXPECT_EQ(source.object, c.object);
  EXPECT_EQ(source.Destination(), c.destination);
  EXPECT_EQ(source.Site(), c.site);
}

const SourceCase kSources[] = {
    {"empty", u"", true, true, u"www.ecb.europa.eu", u"stats/eurofxref/eurofxref-daily.xml", kReference,
     u"https://www.ecb.europa.eu"},
    {"referenceInAnyCase", u"Reference", true, true, u"www.ecb.europa.eu", u"stats/eurofxref/eurofxref-daily.xml",
     kReference, u"https://www.ecb.europa.eu"},
    {"plainHost", u"lists.example.org", false, false, u"lists.example.org", u"xml.aspx", u"http://lists.example.org",
     u"http://lists.example.org"},
    {"hostAndPort", u"127.0.0.1:8080", false, false, u"127.0.0.1:8080", u"xml.aspx", u"http://127.0.0.1:8080",
     u"http://127.0.0.1:8080"},
    {"http", u"http://lists.example.org:81", false, false, u"lists.example.org:81", u"xml.aspx",
     u"http://lists.example.org:81", u"http://lists.example.org:81"},
    {"httpsInCapitalsWithSlash", u"HTTPS://lists.example.org/", false, true, u"lists.example.org", u"xml.aspx",
     u"https://lists.example.org", u"https://lists.example.org"},
    // A host that only begins like the word is a host.
    {"hostNamedLikeTheWord", u"reference.example.org", false, false, u"reference.example.org", u"xml.aspx",
     u"http://reference.example.org", u"http://reference.example.org"},
};
INSTANTIATE_TEST_SUITE_P(Table, RateSourceSetting, ::testing::ValuesIn(kSources), testing_support::ParamName());

// The empty setting selects the address given here. Its http scheme clears the secure flag, the
// port stays with the server, and the object starts after the slash.
TEST(RateSourceSetting, aReferenceAddressOfItsOwnIsTakenApart) {
  const RateSource plain = ReadRateSource(u"", u"http://127.0.0.1:5000/rates/daily.xml");
  EXPECT_FALSE(plain.secure);
  EXPECT_EQ(plain.server, u"127.0.0.1:5000");
  EXPECT_EQ(plain.object, u"rates/daily.xml");
}

}  // namespace
