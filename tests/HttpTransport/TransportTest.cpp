// SPDX-FileCopyrightText: 2026 The Velvetnook developers
// SPDX-License-Identifier: MIT
#include "HttpTransport/HttpTransport.h"
#include "tests/WebServer.h"

#include <gmock/gmock.h>

#include <thread>

using Base::HttpRequest;
using Base::HttpResult;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using Kind = Base::HttpFailure::Kind;
using Way = WebReply::Way;
using namespace std::chrono_literals;

namespace
{

class Transport : public testing::Test
{
protected:
    HttpResult<Base::HttpResponse> get(HttpRequest request, const std::stop_token &stop = {})
    {
        return m_transport->get(request, stop);
    }
    HttpResult<Base::HttpResponse> getPath(const std::string &path)
    {
        return get({.url = m_server.url(path)});
    }
    static std::optional<Kind> kindOf(const HttpResult<Base::HttpResponse> &answer)
    {
        return answer ? std::nullopt : std::optional{answer.error().kind};
    }

    WebServer m_server;
    std::unique_ptr<Base::HttpTransport> m_transport = Web::openTransport({}).value();
};

WebReply redirectTo(std::string place, int status = 302)
{
    return {.status = status, .headers = {{"Location", std::move(place)}}};
}

} // namespace

TEST_F(Transport, SendsTheHeadersAndGivesTheAnswerAsItIs)
{
    m_server.on(
        "/page",
        {.status = 203,
         .headers = {{"Last-Modified", "yesterday"}, {"X-Twice", "a"}, {"X-Twice", "b"}},
         .body = std::string{"\0body\xff", 6}});
    const auto answer =
        get({.url = m_server.url("/page?lat=1.50"),
             .headers = {{"User-Agent", "Velvetnook/1.0 (+x)"}, {"X-Empty", ""}}});
    ASSERT_TRUE(answer) << answer.error().message;
    EXPECT_EQ(answer->status, 203);
    EXPECT_EQ(answer->body, (std::string{"\0body\xff", 6}));
    EXPECT_EQ(answer->header("last-modified"), "yesterday");
    EXPECT_EQ(answer->header("X-TWICE"), "b");
    EXPECT_EQ(answer->header("Expires"), std::nullopt);

    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].query, "lat=1.50");
    EXPECT_EQ(requests[0].header("User-Agent"), "Velvetnook/1.0 (+x)");
    EXPECT_EQ(requests[0].header("Accept-Encoding"), "gzip");
    EXPECT_EQ(requests[0].header("Cookie"), "");
}

TEST_F(Transport, GivesAnyStatusAsAnAnswerAndKeepsNoCookie)
{
    for (const int status : {200, 203, 204, 304, 401, 403, 404, 429, 500, 503}) {
        SCOPED_TRACE(status);
        m_server.on("/page", {.status = status, .headers = {{"Set-Cookie", "a=b; Path=/"}}});
        const auto answer = getPath("/page");
        ASSERT_TRUE(answer) << answer.error().message;
        EXPECT_EQ(answer->status, status);
        EXPECT_EQ(m_server.requests().back().header("Cookie"), "");
    }
}

TEST_F(Transport, TellsWhyThereIsNoAnswer)
{
    const std::string body(5000, 'b');
    struct Case {
        const char *name;
        WebReply reply;
    };
    const std::string packed = gzip(body);
    for (const auto &[name, reply] : {
             Case{"dropped", {.body = body, .way = Way::dropped}},
             Case{"truncated", {.body = body, .way = Way::truncated}},
             Case{"length too long", {.body = body, .contentLength = "9999"}},
             Case{"length no number", {.body = body, .contentLength = "-7"}},
             Case{"silent", {.body = body, .way = Way::silent}},
             Case{"late", {.body = body, .delay = 30s}},
             Case{"dripping", {.body = body, .way = Way::dripping}},
             Case{"bad gzip", {.headers = {{"Content-Encoding", "gzip"}}, .body = body}},
             Case{"gzip broken inside",
                  {.headers = {{"Content-Encoding", "gzip"}},
                   .body = packed.substr(0, 12) + std::string(9, '\xff') + packed.substr(12)}},
         }) {
        SCOPED_TRACE(name);
        m_server.on("/page", reply);
        const auto answer = get({.url = m_server.url("/page?key=sesame"),
                                 .headers = {{"Authorization", "Bearer sesame"}},
                                 .timeout = Base::Seconds{0.4}});
        ASSERT_EQ(kindOf(answer), Kind::noAnswer);
        EXPECT_THAT(answer.error().message,
                    AllOf(HasSubstr("127.0.0.1:"), Not(HasSubstr("sesame"))));
    }
    EXPECT_EQ(kindOf(get({.url = "http://127.0.0.1:1/"})), Kind::noAnswer);
}

TEST_F(Transport, UnpacksGzipAndHoldsTheCapOnWhatItUnpacks)
{
    const std::string text(1'000'000, 'z'); // packed to about a kilobyte
    m_server.on("/page", {.headers = {{"Content-Encoding", "gzip"}}, .body = gzip(text)});
    struct Case {
        std::size_t mostBytes;
        std::optional<Kind> kind;
    };
    for (const auto &[mostBytes, kind] :
         {Case{text.size(), std::nullopt}, Case{text.size() - 1, Kind::tooLarge}}) {
        SCOPED_TRACE(mostBytes);
        const auto answer = get({.url = m_server.url("/page"), .mostBytes = mostBytes});
        EXPECT_EQ(kindOf(answer), kind);
        EXPECT_EQ(answer ? answer->body == text : true, true);
    }
}

TEST_F(Transport, StopsAnEndlessBodyAtTheCap)
{
    constexpr std::size_t kCap = 1'000'000;
    constexpr std::size_t kOnItsWay = 20'000'000; // in the buffers of both sides, at most
    m_server.on("/page", {.body = std::string(65'536, 'e'), .way = Way::endless});
    EXPECT_EQ(kindOf(get({.url = m_server.url("/page"), .mostBytes = kCap})), Kind::tooLarge);
    EXPECT_LT(m_server.bytesSent(), kOnItsWay);

    // What is no success tells by its status; its body is cut and no failure.
    m_server.on("/page",
                {.status = 429, .body = std::string(65'536, 'e'), .way = Way::endless});
    const auto answer = get({.url = m_server.url("/page"), .mostBytes = kCap});
    ASSERT_TRUE(answer) << answer.error().message;
    EXPECT_EQ(answer->status, 429);
    EXPECT_EQ(answer->body.size(), kCap);
    EXPECT_LT(m_server.bytesSent(), 2 * kOnItsWay);

    m_server.on("/page", {.headers = {500, {"X-Long", std::string(1000, 'h')}}});
    EXPECT_EQ(kindOf(getPath("/page")), Kind::tooLarge) << "half a megabyte of headers";
}

TEST_F(Transport, FollowsFiveRedirectsWithinTheRules)
{
    WebServer other;
    other.on("/there", {.body = "elsewhere"});
    m_server.on("/0", {.body = "arrived"});
    for (int step = 1; step <= 6; ++step) {
        const int kinds[] = {301, 302, 303, 307, 308};
        m_server.on("/" + std::to_string(step),
                    redirectTo("/" + std::to_string(step - 1), kinds[step % 5]));
    }
    m_server.on("/loop", redirectTo("/loop"));
    m_server.on("/other", redirectTo(other.url("/there")));
    m_server.on("/secure", redirectTo("https://127.0.0.1:1/"));
    m_server.on("/file", redirectTo("file:///etc/hostname"));
    m_server.on("/plain", redirectTo("http://example.invalid/"));
    m_server.on("/user", redirectTo(other.url("/there", "name:word@127.0.0.1")));
    m_server.on("/nowhere", WebReply{.status = 302, .body = "stays"});
    struct Case {
        const char *path;
        const char *key;
        std::optional<Kind> kind;
        const char *body;
    };
    for (const auto &[path, key, kind, body] : {
             Case{"/5", "key", std::nullopt, "arrived"},
             Case{"/6", "", Kind::refused, ""},
             Case{"/loop", "", Kind::refused, ""},
             Case{"/other", "", std::nullopt, "elsewhere"},
             Case{"/other", "key", Kind::refused, ""},
             Case{"/secure", "", Kind::refused, ""},
             Case{"/file", "", Kind::refused, ""},
             Case{"/plain", "", Kind::refused, ""},
             Case{"/user", "", Kind::refused, ""},
             Case{"/nowhere", "", std::nullopt, "stays"},
         }) {
        SCOPED_TRACE(std::string{path} + " " + key);
        HttpRequest request{.url = m_server.url(path)};
        if (*key != '\0') {
            request.headers.push_back({"AUTHORIZATION", key});
        }
        const auto answer = get(request);
        EXPECT_EQ(kindOf(answer), kind);
        EXPECT_EQ(answer ? answer->body : "", body);
    }
    EXPECT_EQ(other.requests().size(), 1U) << "the key must not even have knocked";
    EXPECT_EQ(m_server.requests()[5].header("Authorization"), "key") << "to the same host";
}

TEST_F(Transport, RefusesWhatMustNotBeAsked)
{
    const std::string port = m_server.url().substr(m_server.url().rfind(':'));
    for (const std::string &url : {
             std::string{"http://example.invalid/"},
             std::string{"http://localhost.example.invalid/"},
             std::string{"http://127.0.0.1@example.invalid/"},
             std::string{"http://127.0.0.2/"},
             "http://name:word@127.0.0.1" + port,
             std::string{"ftp://127.0.0.1/"},
             std::string{"file:///etc/hostname"},
             std::string{"127.0.0.1"},
             std::string{},
         }) {
        EXPECT_EQ(kindOf(get({.url = url})), Kind::refused) << url;
    }
    for (const Base::HttpHeader &header : {
             Base::HttpHeader{"X", "a\r\nY: b"},
             Base::HttpHeader{"X\n", "a"},
             Base::HttpHeader{"", "a"},
             Base::HttpHeader{"X", std::string{"a\0b", 3}},
         }) {
        EXPECT_EQ(kindOf(get({.url = m_server.url("/"), .headers = {header}})), Kind::refused);
    }
    EXPECT_TRUE(m_server.requests().empty());
    EXPECT_TRUE(get({.url = m_server.url("/", "localhost")})) << "this machine by its name";
}

TEST_F(Transport, ReturnsWhenItIsStopped)
{
    m_server.on("/silent", {.way = Way::silent});
    m_server.on("/drip", {.body = std::string(100'000, 'd'), .way = Way::dripping});
    for (const char *path : {"/silent", "/drip"}) {
        SCOPED_TRACE(path);
        std::stop_source stop;
        const std::size_t before = m_server.requests().size();
        const std::jthread stopper{[&] {
            m_server.waitForRequests(before + 1);
            stop.request_stop();
        }};
        // The server would never answer, and the time limit is a day.
        EXPECT_EQ(kindOf(get({.url = m_server.url(path), .timeout = Base::Seconds{86'400}},
                             stop.get_token())),
                  Kind::cancelled);
    }
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(kindOf(get({.url = m_server.url("/late")}, stopped.get_token())),
              Kind::cancelled);
    EXPECT_EQ(m_server.requests().size(), 2U) << "nothing is sent once it is stopped";
    EXPECT_EQ(getPath("/after")->status, 404) << "the transport works on";
}
