// SPDX-FileCopyrightText: 2026 The Velvetnook developers
// SPDX-License-Identifier: MIT
#include "KestCore/Clients/DirectInsightsClient.h"
#include "KestCore/Clients/InsightKeys.h"
#include "KestCore/Clients/InsightResponse.h"
#include "KestCore/Clients/InsightText.h"
#include "KestCore/Clients/ServiceAddress.h"
#include "tests/KestCore/ScriptedTransport.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace KestCore
{

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Documents = std::map<std::string, std::string>;

const Base::Instant kNow = *Base::fromIso8601("2026-11-21T18:00:00Z");
constexpr const char *kUnexpected =
    "The provider returned an unexpected report. No totals were saved.";

std::string success(std::string_view data)
{
    return fmt::format(R"({{"status":"success","data":{},"pagination":{{"total":1}}}})", data);
}

const Documents &goodDocuments()
{
    static const Documents kDocuments{
        {"overview", success(R"([{"visitors":1234,"pageviews":5678,"sessions":1500,)"
                             R"("bounce_rate":45.25,"avg_session_duration":125.4,)"
                             R"("currency":"USD","revenue":1234.5,"payments":12,)"
                             R"("conversion_rate":0.97}])")},
        {"timeseries", success(R"([{"timestamp":"2026-11-20","visitors":600},)"
                               R"({"timestamp":"2026-11-21T00:00:00+01:00","visitors":634}])")},
        {"pages", success(R"([{"hostname":"example.org","path":"/-gross","visitors":900},)"
                          R"({"hostname":"example.org","path":null,"visitors":20}])")},
        {"referrers", success(R"([{"referrer":"example.com","visitors":300},)"
                              R"({"referrer":"","visitors":200},{"referrer":null}])")},
        {"realtime", success(R"({"visitors":7})")},
    };
    return kDocuments;
}

std::string lastPartOf(const std::string &url)
{
    const std::string path = url.substr(0, url.find('?'));
    return path.substr(path.rfind('/') + 1);
}

ScriptedTransport serving(Documents documents)
{
    return ScriptedTransport{[documents = std::move(documents)](const auto &request) {
        return ScriptedTransport::body(documents.at(lastPartOf(request.url)));
    }};
}

InsightResult<InsightReport> loaded(Base::HttpTransport &transport,
                                    InsightPeriod period = InsightPeriod::last7Days,
                                    InsightProvider provider = InsightProvider::datafast)
{
    DirectInsightsClient client{transport};
    const bool isPayments = provider == InsightProvider::stripe;
    return client.load(
        provider, isPayments ? "rk_live_1" : "df_secret", period, "site & 1", kNow,
        {.calendar = Calendar::inZone("Europe/Berlin").value(), .identifier = "Europe/Berlin"},
        {});
}

} // namespace

TEST(DataFastReport, PutsFiveAnswersIntoOneReport)
{
    auto transport = serving(goodDocuments());
    const auto report = loaded(transport);
    ASSERT_TRUE(report);
    std::vector<std::string> rows;
    for (const InsightMetric &metric : report->rows) {
        rows.push_back(metric.label + ": " + metricText(metric));
    }
    EXPECT_THAT(rows,
                ElementsAre("Visitors: 1,234", "Page views: 5,678", "Sessions: 1,500",
                            "Avg. session: 2:05", "Bounce rate: 45.2 %",
                            "Attributed revenue: 1,234.50 USD", "Attributed payments: 12"));
    EXPECT_EQ(report->rows[0].detail, "DataFast website total · selected period");
    EXPECT_EQ(report->rows[3].detail, "DataFast average session duration");
    EXPECT_EQ(report->rows[5].detail, "DataFast attribution in the website currency; not a "
                                      "Stripe payout or accounting total");
    EXPECT_EQ(report->notice,
              "DataFast · website attribution rules. No currencies or providers are combined.");
    EXPECT_THAT(report->points,
                ElementsAre(InsightPoint{.date = *Base::fromIso8601("2026-11-19T23:00:00Z"),
                                         .value = 600,
                                         .series = "visitors"},
                            InsightPoint{.date = *Base::fromIso8601("2026-11-20T23:00:00Z"),
                                         .value = 634,
                                         .series = "visitors"}));
    ASSERT_EQ(report->pages.size(), 2U);
    EXPECT_EQ(report->pages[0].id, "example.org/-gross");
    EXPECT_EQ(report->pages[1].label, "/");
    ASSERT_EQ(report->sources.size(), 3U);
    EXPECT_EQ(report->sources[1].label, "Direct");
    EXPECT_EQ(report->sources[2].detail, "Unavailable");
    EXPECT_EQ(report->online, 7);
    EXPECT_FALSE(report->empty);
}

TEST(DataFastReport, AsksForThePeriodByTheUsersClock)
{
    auto transport = serving(goodDocuments());
    ASSERT_TRUE(loaded(transport));
    const std::string base = "https://datafa.st/api/v1/analytics/";
    const std::string period =
        "startAt=2026-11-14T23%3A00%3A00Z&endAt=2026-11-21T18%3A00%3A00Z&";
    const std::string site = "&websiteId=site%20%26%201";
    std::vector<std::string> asked;
    for (const Base::HttpRequest &request : transport.requests) {
        EXPECT_EQ(request.headers[0].value, "Bearer df_secret");
        asked.push_back(request.url);
    }
    EXPECT_THAT(
        asked,
        ElementsAre(
            base + "overview?" + period +
                "fields=visitors%2Cpageviews%2Csessions%2Cbounce_rate%2C"
                "avg_session_duration%2Ccurrency%2Crevenue%2Cpayments%2C"
                "conversion_rate" +
                site,
            base + "timeseries?" + period +
                "fields=visitors&interval=day&limit=1000&timezone=Europe%2FBerlin" + site,
            base + "pages?" + period + "fields=hostname%2Cpath%2Cvisitors&limit=8" + site,
            base + "referrers?" + period + "fields=referrer%2Cvisitors" + site,
            base + "realtime?websiteId=site%20%26%201"));
    auto hourly = serving(goodDocuments());
    ASSERT_TRUE(loaded(hourly, InsightPeriod::today));
    EXPECT_THAT(hourly.requests[1].url, HasSubstr("&interval=hour&"));
}

TEST(DataFastReport, TellsWhatIsMissingAndWhatIsEmpty)
{
    Documents documents = goodDocuments();
    documents["overview"] =
        success(R"({"visitors":3,"revenue":5,"currency":"€","bounce_rate":null})");
    auto some = serving(documents);
    const auto report = loaded(some);
    ASSERT_TRUE(report);
    EXPECT_EQ(metricText(report->rows[0]), "3");
    EXPECT_EQ(metricText(report->rows[5]), "5.00 €");
    for (const std::size_t missing : {1U, 2U, 3U, 4U, 6U}) {
        EXPECT_EQ(metricText(report->rows[missing]), "Unavailable");
    }
    for (const char *nothing :
         {"[]", "null", "{}", R"([{"visitors":0,"pageviews":0,"sessions":0,"revenue":0}])"}) {
        documents["overview"] = success(nothing);
        auto none = serving(documents);
        const auto empty = loaded(none);
        ASSERT_TRUE(empty) << nothing;
        EXPECT_TRUE(empty->empty && empty->rows.empty() && empty->points.empty());
        EXPECT_EQ(empty->notice, "DataFast returned no data for this period.");
        EXPECT_EQ(empty->online, 7);
    }
}

TEST(DataFastReport, FailsWholeWhereOnePartFails)
{
    for (const auto &[part, document] : goodDocuments()) {
        for (const std::string &bad :
             {std::string{}, std::string{R"({"status":"error","data":[]})"},
              std::string{R"({"data":[]})"}, success(R"([{"visitors":"many"}])"),
              success(R"([{"visitors":1e300}])"), success("[1]"), success("7")}) {
            Documents documents = goodDocuments();
            documents[part] = bad;
            auto transport = serving(documents);
            const auto report = loaded(transport);
            ASSERT_FALSE(report) << part << ": " << bad;
            EXPECT_EQ(messageOf(report.error()), kUnexpected);
        }
    }
    Documents documents = goodDocuments();
    for (const char *rows : {R"([{"timestamp":"soon","visitors":1}])", R"([{"visitors":1}])",
                             R"([{"timestamp":"2026-11-20"}])"}) {
        documents["timeseries"] = success(rows);
        auto transport = serving(documents);
        EXPECT_FALSE(loaded(transport)) << rows;
    }
}

TEST(InsightResponse, GivesEachAnswerItsMessage)
{
    struct Case {
        int status;
        std::string stripe;
        std::string datafast;
        Availability availability;
    };
    using enum Availability;
    const auto check = [](std::string_view name, int status) {
        return fmt::format("Check the {} key and website selection (HTTP {}).", name, status);
    };
    const std::string limiting =
        "The provider is limiting requests. Wait a moment, then refresh.";
    const std::string resting = "The provider is temporarily unavailable. Try again shortly.";
    for (const auto &[status, stripe, datafast, availability] : {
             Case{200, kUnexpected, kUnexpected, error},
             Case{299, kUnexpected, kUnexpected, error},
             Case{429, limiting, limiting, rateLimited},
             Case{403,
                  "Allow Balance read access on this restricted Stripe key, then reconnect.",
                  "Allow analytics:read and access to this website, then reconnect.",
                  permissionDenied},
             Case{401, "This Stripe key has expired or is invalid. Replace it in Connections.",
                  "This DataFast key has expired or is invalid. Replace it in Connections.",
                  permissionDenied},
             Case{500, resting, resting, offline},
             Case{599, resting, resting, offline},
             Case{404, check("Stripe", 404), check("DataFast", 404), unconfigured},
             Case{304, check("Stripe", 304), check("DataFast", 304), unconfigured},
             Case{600, check("Stripe", 600), check("DataFast", 600), unconfigured},
             Case{199, check("Stripe", 199), check("DataFast", 199), unconfigured},
         }) {
        SCOPED_TRACE(status);
        for (const auto provider : {InsightProvider::stripe, InsightProvider::datafast}) {
            ScriptedTransport transport{
                [status](const auto &) { return ScriptedTransport::body("no JSON", status); }};
            const auto report = loaded(transport, InsightPeriod::today, provider);
            ASSERT_FALSE(report);
            EXPECT_EQ(messageOf(report.error()),
                      provider == InsightProvider::stripe ? stripe : datafast);
            EXPECT_EQ(availabilityOf(report.error().kind), availability);
        }
    }
}

TEST(InsightResponse, TellsWhyThereIsNoAnswer)
{
    using Failure = Base::HttpFailure::Kind;
    struct Case {
        Failure failure;
        const char *message;
    };
    for (const auto &[failure, message] : {
             Case{Failure::noAnswer,
                  "Stripe did not answer. Check the connection, then refresh."},
             Case{Failure::tooLarge, kUnexpected},
             Case{Failure::cancelled, "The report was cancelled."},
             Case{Failure::refused,
                  "The address of Stripe is not allowed, or leads to one that is not."},
         }) {
        ScriptedTransport transport{[&](const auto &) -> ScriptedTransport::Answer {
            return std::unexpected(Base::HttpFailure{.kind = failure, .message = "for a log"});
        }};
        const auto report = loaded(transport, InsightPeriod::today, InsightProvider::stripe);
        ASSERT_FALSE(report);
        EXPECT_EQ(messageOf(report.error()), message);
    }
}

TEST(InsightResponse, TakesEightMillionBytesAndNotOneMore)
{
    for (const bool isOver : {false, true}) {
        ScriptedTransport transport{[&](const Base::HttpRequest &request) {
            EXPECT_GT(request.mostBytes, 8'000'000U);
            std::string body = R"({"data":[],"has_more":false})";
            body.resize(8'000'000 + (isOver ? 1 : 0), ' ');
            return ScriptedTransport::body(std::move(body));
        }};
        const auto report = loaded(transport, InsightPeriod::today, InsightProvider::stripe);
        EXPECT_EQ(report.has_value(), !isOver);
    }
    ScriptedTransport failing{
        [](const auto &) { return ScriptedTransport::body(std::string(8'000'001, ' '), 404); }};
    EXPECT_EQ(messageOf(loaded(failing).error()), kUnexpected) << "the size counts first";
}

TEST(InsightResponse, LeavesAProviderAloneAsLongAsItAsks)
{
    struct Case {
        const char *header;
        std::optional<double> seconds;
    };
    for (const auto &[header, seconds] : {
             Case{"30", 30},
             Case{" 0 ", 0},
             Case{"999999999", 86'400},
             Case{"Sat, 21 Nov 2026 18:02:00 GMT", 120},
             Case{"Sat, 21 Nov 2026 17:00:00 GMT", 0},
             Case{"-5", std::nullopt},
             Case{"soon", std::nullopt},
             Case{"Sat, 21 Foo 2026 18:02:00 GMT", std::nullopt},
         }) {
        SCOPED_TRACE(header);
        ScriptedTransport transport{[&](const auto &) -> ScriptedTransport::Answer {
            return Base::HttpResponse{.status = 429,
                                      .headers = {{.name = "retry-after", .value = header}}};
        }};
        DirectInsightsClient client{transport};
        const InsightZone zone{.calendar = Calendar::inZone("UTC").value()};
        const auto ask = [&](InsightProvider provider, double later) {
            const bool isPayments = provider == InsightProvider::stripe;
            return client.load(provider, isPayments ? "rk_1" : "df_1", InsightPeriod::today, "",
                               kNow + Base::Seconds{later}, zone, {});
        };
        const auto first = ask(InsightProvider::stripe, 0);
        ASSERT_FALSE(first);
        EXPECT_EQ(first.error().retryAfter.has_value(), seconds.has_value());
        EXPECT_EQ(first.error().retryAfter.value_or(Base::Seconds{0}).count(),
                  seconds.value_or(0));
        const auto second = ask(InsightProvider::stripe, seconds.value_or(0) / 2);
        ASSERT_FALSE(second);
        EXPECT_EQ(second.error().kind, InsightError::Kind::rateLimited);
        const bool mayAskAgain = seconds.value_or(0) == 0;
        EXPECT_EQ(transport.requests.size(), mayAskAgain ? 2U : 1U);
        const std::size_t before = transport.requests.size();
        EXPECT_FALSE(ask(InsightProvider::datafast, 0)) << "each provider for itself";
        EXPECT_FALSE(ask(InsightProvider::stripe, seconds.value_or(0)));
        EXPECT_EQ(transport.requests.size(), before + 2) << "the wait is over";
    }
}

TEST(InsightKeys, AreReadOnlyAndOneWord)
{
    struct Case {
        InsightProvider provider;
        std::string key;
        const char *refusal; // nothing: it is taken
    };
    using enum InsightProvider;
    for (const auto &[provider, key, refusal] : {
             Case{stripe, "rk_live_51AbC", ""},
             Case{stripe, "rk_test_51AbC", ""},
             Case{stripe, "sk_live_51AbC", "This is a secret Stripe key: whoever has it can"},
             Case{stripe, "sk_test_51AbC", "This is a secret Stripe test key, whose figures"},
             Case{stripe, "pk_live_51AbC", "This is no restricted Stripe key."},
             Case{stripe, "rk_live_51\r\nX-Header: 1", "A key is one word"},
             Case{datafast, "df_51AbC", ""},
             Case{datafast, "", "A key is one word"},
             Case{datafast, "a b", "A key is one word"},
             Case{datafast, "a\n", "A key is one word"},
             Case{datafast, std::string("a\0b", 3), "A key is one word"},
             Case{datafast, "k\xC3\xA9y", "A key is one word"},
             Case{datafast, std::string(512, 'k'), ""},
             Case{datafast, std::string(513, 'k'), "A key is one word"},
         }) {
        SCOPED_TRACE(key);
        const bool isTaken = *refusal == '\0';
        ScriptedTransport transport{
            [](const auto &) { return ScriptedTransport::body("", 401); }};
        DirectInsightsClient client{transport};
        const auto report = client.load(provider, key, InsightPeriod::today, "", kNow,
                                        {.calendar = Calendar::inZone("UTC").value()}, {});
        ASSERT_FALSE(report);
        EXPECT_EQ(transport.requests.size(), isTaken ? 1U : 0U);
        if (!isTaken) {
            EXPECT_THAT(messageOf(report.error()), testing::StartsWith(refusal));
            EXPECT_THAT(messageOf(report.error()), Not(HasSubstr("51")));
        }
    }
}

TEST(InsightAddress, IsEncryptedOrOnThisMachine)
{
    for (const char *good :
         {"https://api.example.org", "https://example.org:8443/mirror", "http://127.0.0.1:8080",
          "http://localhost", "http://[::1]:80", "https://[::1]"}) {
        EXPECT_TRUE(isServiceAddress(good)) << good;
    }
    for (const char *bad :
         {"", "https://", "http://example.org", "http://127.0.0.1.example.org",
          "http://localhost@example.org", "https://user:word@example.org", "ftp://127.0.0.1",
          "https://example.org?x=1", "https://example.org/#a", "https://exam ple.org",
          "http://127.0.0.1\n.example.org", "example.org"}) {
        EXPECT_FALSE(isServiceAddress(bad)) << bad;
    }
    ScriptedTransport transport{[](const auto &) { return ScriptedTransport::body("{}"); }};
    DirectInsightsClient client{transport, {.stripe = "http://example.org"}};
    const auto report = client.load(InsightProvider::stripe, "rk_1", InsightPeriod::today, "",
                                    kNow, {.calendar = Calendar::inZone("UTC").value()}, {});
    ASSERT_FALSE(report);
    EXPECT_TRUE(transport.requests.empty());
}

} // namespace KestCore
