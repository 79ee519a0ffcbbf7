/*
 * Drives HttpClient from start() to the ending event, against a local dev server or, where exact
 * bytes and pauses matter, a ScriptedHttpPeer. A typical test builds its request through Heard,
 * whose listeners record the events, progress, response and virtual time, then starts it and pumps
 * the world until the ending event is in. Comparing the whole event list with a one-element vector
 * checks both the kind of ending and that it came once. An HTTP error status still counts as
 * completed, while failed covers transport errors, timeouts and replies of the wrong size. Two
 * tests without the fixture check the setters alone.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <chrono>

#include "support/TempDir.h"
#include "platform/core/Log.h"
#include "platform/net/HttpRequest.h"
#include "devserver/RequestSigning.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "support/ClosedPort.h"
#include "support/DevServerFixture.h"
#include "support/ScriptedHttpPeer.h"

using namespace platform;
using devserver::Reply;
using platform::test::closedPort;
using platform::test::DevServerFixture;
using platform::test::TempDir;

namespace {

// What the listeners of one request heard.
struct Heard {
    // A list rather than a single value, so that a second event for the same request fails the
    // comparison instead of overwriting the first.
    std::vector<HttpEvent> events;
    std::vector<std::pair<int64_t, int64_t>> progress;
    HttpResponse response;
    double at = -1;  // virtual time of the ending event

    // Both listeners capture this, so the Heard must stay in place and alive for as long as the
    // request can deliver. Many tests drop the returned pointer right after start(), which relies
    // on the client itself keeping a running request alive.
    std::shared_ptr<HttpRequest> request(const std::string& url, double timeout = HttpRequest::DEFAULT_TIMEOUT) {
        auto r = HttpRequest::create(url, [this](HttpEvent e, const HttpResponse& resp) {
            events.push_back(e);
            response = resp;
            at = SystemClock::current().now();
        });
        if (timeout != HttpRequest::DEFAULT_TIMEOUT) r->setTimeout(timeout);  // a download keeps none by default
        r->setProgressListener([this](int64_t got, int64_t total) { progress.emplace_back(got, total); });
        return r;
    }
    bool ended() const { return !events.empty(); }
};

class HttpClientTest : public ::testing::Test {
protected:
    // A fatal assertion here makes gtest skip the test body, so no test runs against a server that
    // did not start.
    void SetUp() override { ASSERT_TRUE(world.started()); }
    // The transport alone: the world's game rules (routing, logged-in accounts) are off.
    DevServerFixture world{DevServerFixture::lenient()};
    // The client is a singleton that outlives the fixture. The checks that getActiveCount() is 0
    // therefore also catch requests left over from an earlier test in the same process.
    HttpClient& client = HttpClient::getInstance();
};

}  // namespace

TEST_F(HttpClientTest, AGetCompletesWithStatusAndBody) {
    Heard heard;
    ASSERT_TRUE(heard.request(world.server().worldInfoUrl() + "ver=1&platform=&channel=1000000")->start());
    ASSERT_TRUE(world.pumpUntil([&] { return heard.ended(); }));

    ASSERT_EQ(heard.events, std::vector<HttpEvent>{HttpEvent::completed});
    EXPECT_EQ(heard.response.errorCode, 0);
    EXPECT_EQ(heard.response.statusCode, 200);
    auto body = Json::parse(heard.response.body);
    EXPECT_EQ(body["code"], "success");
    EXPECT_EQ(body["data"]["worldInfo"], world.server().serverListUrl());
    EXPECT_EQ(world.server().lastRequest()->value("channel"), "1000000");
    // By the time the listener's event has been seen, the client has to have let go of the
    // request.
    EXPECT_EQ(client.getActiveCount(), 0u);
}

TEST_F(HttpClientTest, AfterTheDirectorIsReplacedTheNextRequestIsPolledByTheNewOne) {
    // A restart drops the director with the client's poller; requests must not hang.
    Heard before;
    // The first request has to run to its end so that the client is already being polled through
    // the old director. Without it, the reset below would take nothing away from the client.
    ASSERT_TRUE(before.request(world.server().worldInfoUrl() + "ver=1&platform=&channel=1")->start());
    ASSERT_TRUE(world.pumpUntil([&] { return before.ended(); }));
    Director::reset();
    Heard after;
    ASSERT_TRUE(after.request(world.server().worldInfoUrl() + "ver=1&platform=&channel=2")->start());
    ASSERT_TRUE(world.pumpUntil([&] { return after.ended(); }));
    EXPECT_EQ(after.events, std::vector<HttpEvent>{HttpEvent::completed});
}

// A frame that runs long (a large screen built, a slow machine) must not come between a
// request's connection and its head: the world closes a connection whose head is late.
TEST_F(HttpClientTest, ARequestReachesTheServerInThePollThatOpensItsConnection) {
    Heard heard;
    ASSERT_TRUE(heard.request(world.server().worldInfoUrl() + "ver=1&platform=&channel=1000000")->start());
    client.poll();
    // No further poll: the server has the request, or it would wait for the next frame.
    const auto start = std::chrono::steady_clock::now();
    // This loop waits in real time without pumping, so the client gets no second chance to write
    // the request. It ends on arrival or after five seconds, and the check below tells which of
    // the two happened.
    while (world.server().requestCount() == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        std::this_thread::yield();
    EXPECT_EQ(world.server().requestCount(), 1u);
    ASSERT_TRUE(world.pumpUntil([&] { return heard.ended(); }));
    EXPECT_EQ(heard.events, std::vector<HttpEvent>{HttpEvent::completed});
}

// errorCode speaks for the transport and statusCode for HTTP. A 500 that arrives whole therefore
// has errorCode 0, and its body is handed over untouched even though it is not JSON.
TEST_F(HttpClientTest, AServerErrorIsACompletedRequestWithItsStatus) {
    world.server().onRoute("/broken", [](const devserver::Request&) { return Reply::raw("not json at all", 500); });
    Heard heard;
    // The pointer is kept here because the state and status are also read from the request itself
    // after it has ended.
    auto request = heard.request(world.server().baseUrl() + "/broken");
    ASSERT_TRUE(request->start());
    ASSERT_TRUE(world.pumpUntil([&] { return heard.ended(); }));

    ASSERT_EQ(heard.events, std::vector<HttpEvent>{HttpEvent::completed});
    EXPECT_EQ(heard.response.errorCode, 0);
    EXPECT_EQ(heard.response.statusCode, 500);
    EXPECT_EQ(heard.response.body, "not json at all");
    EXPECT_EQ(request->getState(), HttpRequest::State::completed);
    EXPECT_EQ(request->getResponseStatusCode(), 500);
}

TEST_F(HttpClientTest, TransportFailuresEndInFailedWithTheirCode) {
    // A refused connection, and a server that closes the connection without a reply.
    world.server().setCannedReply("roleInfo", [] {
        // The lambda is called on the spot, so setCannedReply receives a finished Reply and not a
        // function.
        Reply r = Reply::success();
        r.dropConnection = true;
        return r;
    }());
    struct Case {
        std::string url;
        int code;
    };
    // The first row gets code 7 because nothing listens on the port. The second reaches the
    // server, which drops the connection, and gets 52. Both are seen as failed, with a message
    // that is not empty.
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/worldinfo?ver=1", 7},
        {world.signedGameUrl(R"({"act":"roleInfo","mod":"Player"})"), 52},
    };
    for (const auto& c : cases) {
        Heard heard;
        ASSERT_TRUE(heard.request(c.url)->start()) << c.url;
        ASSERT_TRUE(world.pumpUntil([&] { return heard.ended(); })) << c.url;
        ASSERT_EQ(heard.events, std::vector<HttpEvent>{HttpEvent::failed}) << c.url;
        EXPECT_EQ(heard.response.errorCode, c.code) << c.url;
        EXPECT_FALSE(heard.response.errorMessage.empty());
    }
}

TEST_F(HttpClientTest, AServerThatNeverAnswersTimesOutAtTheGivenTimeOnTheVirtualClock) {
    world.server().setCannedReply("roleInfo", [] {
        Reply r = Reply::success();
        r.neverAnswer = true;
        return r;
    }());
    Heard heard;
    // Read before start(), so the measured span can come out slightly longer than the request's
    // own count but not shorter. It has to be the same clock that Heard reads for its time stamp.
    const double startedAt = world.clock().now();
    ASSERT_TRUE(heard.request(world.signedGameUrl(R"({"act":"roleInfo","mod":"Player"})"), 2.0)->start());

    ASSERT_TRUE(world.pumpUntil([&] { return heard.ended(); }, 10.0));
    ASSERT_EQ(heard.events, std::vector<HttpEvent>{HttpEvent::failed});
    EXPECT_EQ(heard.response.errorCode, HttpRequest::TIMEOUT_ERROR);
    // No status line came before the timeout, so the status stays 0. Had the head arrived, its
    // status would be reported along with the timeout.
    EXPECT_EQ(heard.response.statusCode, 0);
    // The lower bound leaves room for rounding in the summed frame times. The upper bound allows
    // two frames, since a timeout can be noticed no sooner than the next poll after it is due.
    EXPECT_GE(heard.at - startedAt, 2.0 - 1e-6);
    EXPECT_LE(heard.at - startedAt, 2.0 + 2 * test::Harness::kFrame);
    EXPECT_EQ(world.server().requests().size(), 1u);  // it did reach the server
}

TEST_F(HttpClientTest, APatchStreamsToItsFileWithProgress) {
    TempDir folder;
    std::string patch(1 << 20, '\0');
    // 7919 is odd, so i * 7919 runs through all remainders modulo 2048, and after the shift each
    // byte value turns up eight times in every 2048 bytes, zero and line breaks included. For
    // example, i = 1 gives 7919 >> 3 = 989, stored as 989 - 3 * 256 = 221. Text handling anywhere
    // on the way would damage such data.
    for (size_t i = 0; i < patch.size(); ++i) patch[i] = static_cast<char>((i * 7919) >> 3);
    world.server().addPatch("patch_10200003.zip", patch);

    Heard heard;
    auto request = heard.request(world.server().patchUrl("patch_10200003.zip"), 3600);
    // The folder already exists, which start() requires. With a response file set, the bytes go to
    // disk and the response body stays empty.
    request->setResponseFile(folder / "pkg.zip");
    ASSERT_TRUE(request->start());
    ASSERT_TRUE(world.pumpUntil([&] { return heard.ended(); }));

    ASSERT_EQ(heard.events, std::vector<HttpEvent>{HttpEvent::completed});
    EXPECT_EQ(heard.response.statusCode, 200);
    EXPECT_EQ(heard.response.savedPath, folder / "pkg.zip");
    EXPECT_TRUE(heard.response.body.empty());
    // Compared with == inside EXPECT_TRUE, so that a mismatch does not print two strings of a
    // megabyte each.
    EXPECT_TRUE(TempDir::read(folder / "pkg.zip") == patch);
    EXPECT_FALSE(std::filesystem::exists(folder / "pkg.zip.part"));

    ASSERT_FALSE(heard.progress.empty());
    // Strictly greater: a progress report that repeats the previous count counts as an error, not
    // just one that goes backwards.
    for (size_t i = 1; i < heard.progress.size(); ++i) EXPECT_GT(heard.progress[i].first, heard.progress[i - 1].first);
    EXPECT_EQ(heard.progress.back().first, 1 << 20);
    EXPECT_EQ(heard.progress.back().second, 1 << 20);
}

TEST_F(HttpClientTest, AFailedDownloadLeavesTheTargetAsItWas) {
    TempDir folder;
    // The target exists before the download, so the test can tell an untouched file from one that
    // was emptied, replaced or removed.
    const std::string target = folder.write("pkg.zip", "the previous patch");
    // The path has to be the one patchUrl() builds for cut.zip. Otherwise that row would end as a
    // 404 like the first one and never meet the dropped connection.
    world.server().onRoute("/update/cut.zip", [](const devserver::Request&) {
        Reply r = Reply::raw(std::string(4096, 'x'));
        r.dropConnection = true;
        return r;
    });
    struct Case {
        std::string file;
        HttpEvent event;
        long status;
    };
    const Case cases[] = {
        {"missing.zip", HttpEvent::completed, 404},  // the error page is kept as text, not saved
        {"cut.zip", HttpEvent::failed, 0},
    };
    for (const auto& c : cases) {
        Heard heard;
        auto request = heard.request(world.server().patchUrl(c.file), 3600);
        request->setResponseFile(target);
        ASSERT_TRUE(request->start());
        ASSERT_TRUE(world.pumpUntil([&] { return heard.ended(); })) << c.file;
        ASSERT_EQ(heard.events, std::vector<HttpEvent>{c.event}) << c.file;
        EXPECT_EQ(heard.response.statusCode, c.status) << c.file;
        // Empty in both rows, although the 404 ends as completed. A caller has to look at
        // savedPath or the status, not at the event alone, to know whether a file was stored.
        EXPECT_TRUE(heard.response.savedPath.empty());
        EXPECT_EQ(TempDir::read(target), "the previous patch") << c.file;
        EXPECT_FALSE(std::filesystem::exists(target + ".part")) << c.file;
    }
}

TEST_F(HttpClientTest, TheServerReceivesExactlyTheTextTheCallerBuilt) {
    world.server().onAct("modifyRoleName", [](const Json&, const devserver::Request&) { return Reply::success(); });
    // The text mixes what a query could spoil: quotes, '+', '=', '%', '#', spaces and non-ASCII
    // bytes. The value of enc already looks encoded and must arrive as it stands, so its '%E4' has
    // to travel as '%25E4' and be decoded just once.
    const std::string params =
        "{\"act\":\"modifyRoleName\",\"mod\":\"Player\",\"name\":\"Tom and \\\"Jerry\\\" 1+1=2 100% #1 "
        "\xE5\xAE\xA0\xE7\x89\xA9\",\"list\":[1, {\"k\":\"v\"}],\"enc\":\"%E4%BD%A0\"}";
    Heard heard;
    ASSERT_TRUE(heard.request(world.signedGameUrl(params, "u-42", "1767225600", "tok+en/="))->start());
    ASSERT_TRUE(world.pumpUntil([&] { return heard.ended(); }));

    auto received = world.server().lastRequest("modifyRoleName");
    ASSERT_TRUE(received);
    // Compared as text and not as parsed JSON, because the signature is made over the exact
    // characters. Even the space after the comma in the list has to survive.
    EXPECT_EQ(received->paramsText, params);
    EXPECT_EQ(received->value("uuid"), "u-42");
    EXPECT_EQ(received->value("token"), "tok+en/=");
    EXPECT_TRUE(received->signatureValid);
    EXPECT_EQ(Json::parse(heard.response.body)["code"], "success");
    // On the wire nothing of the JSON went raw.
    EXPECT_EQ(received->rawQuery.find_first_of("{}\" +#"), std::string::npos) << received->rawQuery;
}

TEST_F(HttpClientTest, AQueryOfPairsCarriesAnAmpersandInsideAValue) {
    // Free text that nobody encoded: split at '&', it would forge a second uuid.
    const std::string params = R"({"act":"modifyRoleName","mod":"Player","name":"a&uuid=x&b=c"})";
    // The signature covers uuid, tm and params together, so the values given to requestSign must
    // be the same ones that go into the pairs.
    const std::string tm = "1767225600";
    world.server().onAct("modifyRoleName", [](const Json&, const devserver::Request&) { return Reply::success(); });
    Heard heard;
    // Passing the pairs separately lets the client encode each value whole. The '&' inside the
    // name then travels as data, which the server confirms below by finding uuid still u-7 and no
    // parameter b.
    auto request = HttpRequest::create(
        world.server().gameServerUrl(),
        {{"params", params},
         {"uuid", "u-7"},
         {"tm", tm},
         {"sign", devserver::RequestSigning::requestSign(devserver::RequestSigning::DEFAULT_KEY, "u-7", tm, params)}},
        [&](HttpEvent e, const HttpResponse& resp) {
            // Recorded by hand, since Heard::request() takes a finished address and not pairs. The
            // time and progress fields stay at their defaults here.
            heard.events.push_back(e);
            heard.response = resp;
        });
    // getUrl() gives the readable form with nothing encoded, so its raw '&' signs make it unfit
    // for splitting back into pairs. The signature is read from the last pair because it was
    // computed inline above.
    EXPECT_EQ(request->getUrl(), world.server().gameServerUrl() + "?params=" + params + "&uuid=u-7&tm=" + tm + "&sign=" +
                                     request->getQuery().back().second);
    ASSERT_TRUE(request->start());
    ASSERT_TRUE(world.pumpUntil([&] { return heard.ended(); }));

    auto received = world.server().lastRequest("modifyRoleName");
    ASSERT_TRUE(received);
    EXPECT_EQ(received->paramsText, params);
    EXPECT_EQ(received->value("uuid"), "u-7");
    EXPECT_FALSE(received->has("b"));
    EXPECT_TRUE(received->signatureValid);
    EXPECT_EQ(Json::parse(heard.response.body)["code"], "success");
}

TEST_F(HttpClientTest, NoEventReachesACancelledRequestOrOneWhoseOwnerLeft) {
    // Both requests reach the server, which holds its replies until the two are dropped.
    world.server().setCannedReply("roleInfo", [] {
        Reply r = Reply::success();
        r.neverAnswer = true;
        return r;
    }());
    const std::string url = world.signedGameUrl(R"({"act":"roleInfo","mod":"Player"})");
    Heard cancelled, orphaned;
    auto first = cancelled.request(url);
    auto second = orphaned.request(url);
    auto owner = Node::create();  // the view that asked; it leaves before the reply
    second->setOwner(owner);
    ASSERT_TRUE(first->start());
    ASSERT_TRUE(second->start());
    // Waiting until the server has both requests makes sure that the two drops below hit requests
    // in flight and not ones still waiting to be sent.
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requests().size() == 2; }));

    first->cancel();
    // The test lets go of the node without telling the request. This works only if the request
    // does not keep its owner alive.
    owner.reset();
    world.server().releaseHeld();
    // The replies are released now, and a missing event proves something only after they have had
    // time to arrive.
    world.pumpFor(1.0);

    EXPECT_TRUE(cancelled.events.empty());
    EXPECT_TRUE(orphaned.events.empty());
    EXPECT_EQ(first->getState(), HttpRequest::State::cancelled);
    // Nobody called cancel() on this one; losing its owner alone leads to the same state.
    EXPECT_EQ(second->getState(), HttpRequest::State::cancelled);
    EXPECT_EQ(client.getActiveCount(), 0u);
    first->cancel();  // harmless once ended
}

TEST_F(HttpClientTest, AListenerMayStartTheNextRequestAndDropItsOwn) {
    // The launcher's chain: world information, then the version file, from the listener.
    Heard versionFile;
    std::shared_ptr<HttpRequest> worldInfo = HttpRequest::create(world.server().worldInfoUrl());
    // Set after creation because the lambda refers to worldInfo, which must already hold the
    // request when the listener runs.
    worldInfo->setListener([&](HttpEvent e, const HttpResponse& r) {
        ASSERT_EQ(e, HttpEvent::completed);
        // The address is copied into its own string before worldInfo is reset, so nothing after
        // the reset reads the response. A failed ASSERT_EQ above leaves just this lambda; the test
        // then fails at pumpUntil, because versionFile never ends.
        auto url = Json::parse(r.body)["data"]["updateServerList"][0]["update_url"].get<std::string>();
        worldInfo.reset();  // the caller lets go of the request being delivered
        EXPECT_TRUE(versionFile.request(url)->start());
    });
    ASSERT_TRUE(worldInfo->start());
    ASSERT_TRUE(world.pumpUntil([&] { return versionFile.ended(); }));
    EXPECT_EQ(versionFile.events, std::vector<HttpEvent>{HttpEvent::completed});
    EXPECT_TRUE(Json::parse(versionFile.response.body).contains("android"));
}

TEST_F(HttpClientTest, RequestsThatCannotBeMadeAreRefusedAtStart) {
    TempDir folder;
    // Three separate reasons for refusal: a scheme the client does not serve, text that is no
    // address, and a good address whose target folder does not exist. Missing folders are not
    // created. In each case start() returns false and the request stays idle.
    auto wrongScheme = HttpRequest::create("ftp://127.0.0.1/file");
    auto noAddress = HttpRequest::create("not an address");
    auto noFolder = HttpRequest::create(world.server().patchUrl("a.zip"));
    noFolder->setResponseFile(folder / "missing/pkg.zip");
    for (auto& request : {wrongScheme, noAddress, noFolder}) {
        EXPECT_FALSE(request->start()) << request->getUrl();
        EXPECT_EQ(request->getState(), HttpRequest::State::idle);
    }
    EXPECT_EQ(client.getActiveCount(), 0u);

    Heard heard;
    auto once = heard.request(world.server().worldInfoUrl());
    ASSERT_TRUE(once->start());
    EXPECT_FALSE(once->start());  // a request runs once
    ASSERT_TRUE(world.pumpUntil([&] { return heard.ended(); }));
    EXPECT_EQ(heard.events.size(), 1u);
}

TEST(HttpRequestSettings, KeepsOnlyUsableTimeouts) {
    auto request = HttpRequest::create("http://127.0.0.1/");
    EXPECT_EQ(request->getTimeout(), 15.0);
    // Unusable values are ignored, not clamped, so the earlier 15 seconds stay. NaN needs care of
    // its own in such a check, since ordered comparisons with it are false.
    for (double bad : {0.0, -3.0, std::nan(""), HUGE_VAL}) request->setTimeout(bad);
    EXPECT_EQ(request->getTimeout(), 15.0);
    request->setTimeout(3600);
    EXPECT_EQ(request->getTimeout(), 3600.0);
    EXPECT_STREQ(HttpRequest::eventName(HttpEvent::completed), "completed");
    EXPECT_STREQ(HttpRequest::eventName(HttpEvent::failed), "failed");
}

TEST_F(HttpClientTest, AListenerThatThrowsDoesNotStallTheOtherRequests) {
    LogCapture log;
    Heard second, later;
    auto throwing = HttpRequest::create(
        world.server().worldInfoUrl(), [](HttpEvent, const HttpResponse&) { throw std::runtime_error("broken view"); });
    ASSERT_TRUE(throwing->start());
    ASSERT_TRUE(second.request(world.server().worldInfoUrl())->start());
    // The throwing listener records nothing, so its request is followed by its state. Leaving
    // running shows that the exception did not keep the request from being finished.
    ASSERT_TRUE(world.pumpUntil([&] { return throwing->getState() != HttpRequest::State::running && second.ended(); }));
    EXPECT_TRUE(log.contains("broken view"));

    // A request started after the exception shows that polling itself goes on, not just that the
    // neighbour got through.
    ASSERT_TRUE(later.request(world.server().versionFileUrl())->start());
    ASSERT_TRUE(world.pumpUntil([&] { return later.ended(); }));
    EXPECT_EQ(later.events, std::vector<HttpEvent>{HttpEvent::completed});
}

namespace {

// A request against a scripted peer, with what its listeners heard.
struct PeerCase {
    std::string label;
    std::string head;         // status line and headers, with the blank line
    std::string body;         // sent after the head
    int64_t stream = 0;       // filler bytes after the body
    bool close = true;        // the peer closes after what it sent
    bool download = false;
    int64_t expected = -1;    // the size the caller expects of the download
    // -1 leaves the default bound in force, because setMaxReplyBytes() ignores negative values.
    int64_t maxReply = -1;    // the request's byte limit
    HttpEvent event = HttpEvent::failed;
    int code = 0;
};

// The argument must be whole header lines, each with its own line ending; the final one added here
// makes the blank line that ends the head. head("Connection: close\r\n") thus ends in two line
// endings in a row.
std::string head(const std::string& lengthHeader) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n" + lengthHeader + "\r\n";
}

}  // namespace

TEST_F(HttpClientTest, RepliesAboveTheirBoundOrOfTheWrongSizeFailAndLeaveTheTargetAsItWas) {
    constexpr int64_t kEndless = int64_t{256} << 20;  // far more than any bound below
    // Without a Content-Length the body ends where the connection closes, so a reply cut short
    // looks complete. Only the expected size given by the caller can tell the difference.
    const std::string noLength = head("Connection: close\r\n");
    // Rows fill PeerCase by position, and expected and maxReply have the same type, so swapping
    // them still compiles. The announced 2000000 is above the bound of 1 << 20 = 1048576, and the
    // twenty-digit length is above the largest int64_t, about 9.2e18. A reply of 500 or 2000 bytes
    // where 1000 are expected is a size mismatch, while one that never stops is too large.
    const std::vector<PeerCase> cases = {
        {"an endless reply", noLength, "", kEndless, true, false, -1, 1 << 20, HttpEvent::failed,
         HttpRequest::TOO_LARGE_ERROR},
        {"an endless reply, default bound", noLength, "", kEndless, true, false, -1, -1, HttpEvent::failed,
         HttpRequest::TOO_LARGE_ERROR},
        {"an announced length above the bound", head("Content-Length: 2000000\r\n"), "", kEndless, true, false, -1,
         1 << 20, HttpEvent::failed, HttpRequest::TOO_LARGE_ERROR},
        {"a length too large to read", head("Content-Length: 99999999999999999999\r\n"), "short", 0, true, false,
         -1, -1, HttpEvent::failed, HttpRequest::TOO_LARGE_ERROR},
        {"an endless download", noLength, "", kEndless, true, true, 1000, -1, HttpEvent::failed,
         HttpRequest::TOO_LARGE_ERROR},
        {"an endless download of unknown size", noLength, "", kEndless, true, true, -1, 1 << 20, HttpEvent::failed,
         HttpRequest::TOO_LARGE_ERROR},
        {"a download cut short without a length", noLength, std::string(500, 'p'), 0, true, true, 1000, -1,
         HttpEvent::failed, HttpRequest::SIZE_MISMATCH_ERROR},
        {"a download announcing another size", head("Content-Length: 2000\r\n"), std::string(2000, 'p'), 0, true,
         true, 1000, -1, HttpEvent::failed, HttpRequest::SIZE_MISMATCH_ERROR},
        {"a download with a length too large to read", head("Content-Length: 99999999999999999999\r\n"), "short", 0,
         true, true, -1, -1, HttpEvent::failed, HttpRequest::TOO_LARGE_ERROR},
        {"a download of the expected size", noLength, std::string(1000, 'p'), 0, true, true, 1000, -1,
         HttpEvent::completed, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        test::ScriptedHttpPeer peer;
        ASSERT_TRUE(peer.started());
        TempDir folder;
        // Written for plain replies as well, though only downloads are pointed at it.
        const std::string target = folder.write("pkg.zip", "the previous patch");
        Heard heard;
        auto request = heard.request(peer.url("/update/pkg.zip"));
        if (c.download) request->setResponseFile(target);
        request->setExpectedSize(c.expected);
        request->setMaxReplyBytes(c.maxReply);
        // The whole script is queued before the request starts, so the peer needs no attention
        // while the world is pumped.
        peer.send(c.head + c.body);
        if (c.stream) peer.stream(c.stream);
        if (c.close) peer.close();
        ASSERT_TRUE(request->start());
        ASSERT_TRUE(world.pumpUntil([&] { return heard.ended(); }));

        ASSERT_EQ(heard.events, std::vector<HttpEvent>{c.event});
        EXPECT_EQ(heard.response.errorCode, c.code) << heard.response.errorMessage;
        // Holds for failures too: what was read before the bound was hit must not exceed it.
        EXPECT_LE(static_cast<int64_t>(heard.response.body.size()), request->getMaxReplyBytes());
        if (c.stream) {
            EXPECT_LT(peer.bytesSent(), c.stream);  // the client hung up early
        }
        if (c.download && c.event == HttpEvent::failed) {
            EXPECT_TRUE(heard.response.savedPath.empty());
            EXPECT_EQ(TempDir::read(target), "the previous patch");
        }
        if (c.event == HttpEvent::completed) {
            EXPECT_EQ(TempDir::read(target), c.body);
        }
        EXPECT_FALSE(std::filesystem::exists(target + ".part"));
    }
}

TEST_F(HttpClientTest, ADownloadRunsOnWhileBytesComeAndTimesOutWhenTheyStop) {
    constexpr int kChunks = 10;
    constexpr double kGap = 5.0;  // seconds between chunks: the whole takes far over 15 s
    for (bool stalls : {false, true}) {
        SCOPED_TRACE(stalls ? "stalls" : "live");
        test::ScriptedHttpPeer peer;
        TempDir folder;
        const std::string target = folder / "pkg.zip";
        Heard heard;
        auto request = heard.request(peer.url("/update/pkg.zip"));
        request->setResponseFile(target);
        // Twice the gap, so a live download, silent for 5 seconds at a time, stays within the 10
        // allowed. With ten chunks there are nine gaps, about 45 seconds in all.
        request->setIdleTimeout(2 * kGap);
        request->setExpectedSize(kChunks * 1000);
        peer.send(head("Content-Length: " + std::to_string(kChunks * 1000) + "\r\n"));
        ASSERT_TRUE(request->start());
        const double startedAt = world.clock().now();
        const int sent = stalls ? kChunks / 2 : kChunks;
        double lastBytesAt = startedAt;
        for (int i = 0; i < sent && !heard.ended(); ++i) {
            // Each chunk is taken in, then the clock jumps to the next one.
            peer.send(std::string(1000, static_cast<char>('a' + i)));
            // The chunk must be counted before the clock jumps. Otherwise its bytes would be taken
            // in after the jump, and the idle time would start from a later moment than
            // lastBytesAt.
            ASSERT_TRUE(world.pumpUntil([&] { return !heard.progress.empty() && heard.progress.back().first == (i + 1) * 1000; }, 1.0));
            lastBytesAt = world.clock().now();
            if (i + 1 < kChunks) world.clock().advance(kGap);
        }
        // In the stalled run the clock already stands 5 seconds past the last bytes. Steps of
        // about 2.6 seconds bring it to roughly 7.6 and then 10.2, where the next pump finds the
        // idle limit passed. The peer never closes, so nothing but the timeout can end the
        // request.
        for (int i = 0; i < 4 && !heard.ended(); ++i) {
            world.pumpFor(0.1);
            world.clock().advance(kGap / 2);
        }
        ASSERT_TRUE(world.pumpUntil([&] { return heard.ended(); }, 1.0));

        if (!stalls) {
            ASSERT_EQ(heard.events, std::vector<HttpEvent>{HttpEvent::completed}) << heard.response.errorMessage;
            EXPECT_GT(heard.at - startedAt, HttpRequest::DEFAULT_TIMEOUT);
            EXPECT_EQ(TempDir::read(target).size(), size_t{kChunks * 1000});
        } else {
            ASSERT_EQ(heard.events, std::vector<HttpEvent>{HttpEvent::failed});
            EXPECT_EQ(heard.response.errorCode, HttpRequest::TIMEOUT_ERROR);
            EXPECT_EQ(heard.response.statusCode, 200);
            // The clock moves in jumps of half a gap, so the timeout may be noticed up to that
            // much late. The extra 0.2 covers the pumped time.
            EXPECT_NEAR(heard.at - lastBytesAt, 2 * kGap, kGap / 2 + 0.2);
            EXPECT_FALSE(std::filesystem::exists(target));
        }
    }
}

TEST_F(HttpClientTest, AGameRequestKeepsItsTotalTimeOutAndReportsTheStatusThatArrived) {
    test::ScriptedHttpPeer peer;
    Heard heard;
    auto request = heard.request(peer.url("/game"), 2.0);
    peer.send(head("Content-Length: 100\r\n") + "{\"code\":");
    ASSERT_TRUE(request->start());
    const double startedAt = world.clock().now();
    // The body starts with 8 bytes and gains one per step, so even 20 steps give 28 of the
    // announced 100 and the reply cannot complete. The 2 seconds are used up after about 8 steps.
    for (int i = 0; i < 20 && !heard.ended(); ++i) {  // bytes keep coming: only the total counts
        peer.send(" ");
        world.pumpFor(0.25);
    }
    ASSERT_TRUE(world.pumpUntil([&] { return heard.ended(); }, 5.0));
    ASSERT_EQ(heard.events, std::vector<HttpEvent>{HttpEvent::failed});
    EXPECT_EQ(heard.response.errorCode, HttpRequest::TIMEOUT_ERROR);
    EXPECT_EQ(heard.response.statusCode, 200);
    EXPECT_NEAR(heard.at - startedAt, 2.0, 2 * test::Harness::kFrame);
}

TEST(HttpRequestSettings, KeepsOnlyUsableBounds) {
    auto request = HttpRequest::create("http://127.0.0.1/");
    EXPECT_EQ(request->getMaxReplyBytes(), HttpRequest::DEFAULT_MAX_REPLY_BYTES);
    // Choosing a file changes the default bound from that of a reply to that of a download.
    // Nothing is opened here, since the request is never started.
    request->setResponseFile("/tmp/x");
    EXPECT_EQ(request->getMaxReplyBytes(), HttpRequest::DEFAULT_MAX_DOWNLOAD_BYTES);
    request->setMaxReplyBytes(-5);
    request->setExpectedSize(-1);
    request->setIdleTimeout(-1);
    EXPECT_EQ(request->getMaxReplyBytes(), HttpRequest::DEFAULT_MAX_DOWNLOAD_BYTES);
    EXPECT_EQ(request->getExpectedSize(), -1);
    EXPECT_EQ(request->getIdleTimeout(), HttpRequest::DEFAULT_IDLE_TIMEOUT);
    // Zero is taken as a real bound, unlike the negative value above, which left the default in
    // place.
    request->setMaxReplyBytes(0);
    request->setExpectedSize(42);
    EXPECT_EQ(request->getMaxReplyBytes(), 0);
    EXPECT_EQ(request->getExpectedSize(), 42);
}
