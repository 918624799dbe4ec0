/*
 * Checks how the update service turns a version manifest, a failed request or a slow server into
 * an answer about whether the installed version is current. A fake HTTP client takes the place of
 * the network: a fixture test sets Respond, runs CheckForUpdates, then reads the service's state
 * and the captured log. Respond has to be set before a check runs, because the fake calls it
 * without looking whether it holds a function. Services made within one fixture test share the
 * client and the log, so requests and entries add up across loop passes. The last two tests cover
 * the address rules and run no check.
 */
#include "services/UpdateCheckService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "ServicesTestSupport.h"
#include "core/Exceptions.h"

using Ulzo::Core::CancellationSource;
using Ulzo::Core::CancellationToken;
using namespace Ulzo::Services;
using ServicesTest::CapturedLog;
using Ulzo::Core::LogLevel;
using namespace std::chrono_literals;

namespace {

class FakeHttpClient final : public IHttpClient {
public:
    std::function<std::string(const CancellationToken&)> Respond;
    std::vector<std::string> RequestedUrls;

    // The URL is recorded before Respond runs, so a request that throws still leaves its trace.
    // The last argument is ignored.
    std::string GetString(const std::string& url, const CancellationToken& cancellation, std::size_t) override {
        RequestedUrls.push_back(url);
        return Respond(cancellation);
    }
};

const DeploymentSettings Sites{"https://downloads.example.com/", "https://docs.example.com/"};

// Both arguments go into the JSON unescaped. "9.0.0<script>" still parses and is judged as version
// text, while a raw CR LF makes the manifest itself invalid, since JSON allows no control
// characters inside a string.
std::string ManifestFor(const std::string& platformKey, const std::string& version) {
    return R"({"Platforms":{")" + platformKey + R"(":{"Version":")" + version + R"(","Url":"https://x/y","Signature":"s"}}})";
}

class UpdateCheckServiceTest : public testing::Test {
protected:
    UpdateCheckService MakeService(const std::string& currentVersion = "1.4.2",
                                   std::chrono::milliseconds timeout = UpdateCheckService::DefaultTimeout) {
        return UpdateCheckService(client, Sites, "ulzo", currentVersion, log.first, timeout);
    }
    // The body is captured by value, so a temporary string, such as a ManifestFor result, may be
    // gone by the time the check runs.
    void Serve(const std::string& body) {
        client->Respond = [body](const CancellationToken&) { return body; };
    }

    std::shared_ptr<FakeHttpClient> client = std::make_shared<FakeHttpClient>();
    // The first half is the logger handed to the service; the second is the capture the tests
    // read.
    std::pair<Ulzo::Core::Logger, std::shared_ptr<CapturedLog>> log = CapturedLog::Create();
};

const std::string FailedMessage = "Update check failed; assuming the installed version is current";

}  // namespace

// Comparing the whole list also shows that one check sends exactly one request. The last
// expectation ties this test to platforms whose key is linux_x64.
TEST_F(UpdateCheckServiceTest, AsksTheDownloadSiteAndPointsAtTheDownloadPage) {
    Serve("{}");
    auto service = MakeService();
    service.CheckForUpdates();
    EXPECT_EQ(client->RequestedUrls,
              std::vector<std::string>{"https://downloads.example.com/ulzo/release/latest-version.json"});
    EXPECT_EQ(service.UpdatePageUrl(), "https://docs.example.com/downloads/ulzo/download-and-install");
    EXPECT_EQ(UpdateCheckService::PlatformKey(), "linux_x64");
}

TEST_F(UpdateCheckServiceTest, OnlyANewerVersionIsAnUpdate) {
    struct Case {
        std::string manifest;
        bool isCurrent;
        std::string latest;
    };
    const std::string key(UpdateCheckService::PlatformKey());
    // Each row is measured against the installed 1.4.2. 1.10.0 has to count as newer although it
    // sorts before 1.4.2 as text. An equal or older version is still reported as the latest. The
    // platform key must match in case, but the property names "platforms" and "version" need not.
    const Case cases[] = {
        {ManifestFor(key, "1.5.0"), false, "1.5.0"},
        {ManifestFor(key, "1.10.0"), false, "1.10.0"},
        {ManifestFor(key, "1.4.2"), true, "1.4.2"},
        {ManifestFor(key, "1.3.9"), true, "1.3.9"},
        {ManifestFor("LINUX_X64", "9.0.0"), true, ""},
        {ManifestFor("win_x64", "9.0.0"), true, ""},
        {R"({"platforms":{")" + key + R"(":{"version":"2.0.0"}}})", false, "2.0.0"},
        {R"({"Platforms":{")" + key + R"(":{"Url":"https://x/y"}}})", true, ""},
        {R"({"Platforms":{")" + key + R"(":{"Version":null}}})", true, ""},
        {R"({"Other":1})", true, ""},
    };
    for (const auto& item : cases) {
        Serve(item.manifest);
        auto service = MakeService();
        service.CheckForUpdates();
        EXPECT_EQ(service.IsCurrent(), item.isCurrent) << item.manifest;
        EXPECT_EQ(service.LatestVersion(), item.latest) << item.manifest;
    }
    // A manifest without a version for this platform is an ordinary answer, not a failure: after
    // all ten rows the shared log is still empty.
    EXPECT_TRUE(log.second->Entries().empty());
}

TEST_F(UpdateCheckServiceTest, FailuresAndUntrustedTextLeaveTheVersionCurrent) {
    const std::string key(UpdateCheckService::PlatformKey());
    // Broken JSON, containers of the wrong kind, a version that is a number, and text that is no
    // plain version. Unlike the null version in the test above, which passes quietly, these are
    // logged as failures.
    const std::string bodies[] = {
        "{",
        "[]",
        R"({"Platforms":[]})",
        R"({"Platforms":{")" + key + R"(":{"Version":7}}})",
        ManifestFor(key, "9.0.0<script>"),
        ManifestFor(key, "9.0.0\r\n[CRT] forged"),
    };
    for (const auto& body : bodies) {
        Serve(body);
        auto service = MakeService();
        service.CheckForUpdates();
        EXPECT_TRUE(service.IsCurrent()) << body;
        EXPECT_EQ(service.LatestVersion(), "") << body;
    }
    // The return type is spelled out because a lambda that only throws would deduce void, which
    // does not convert to a function returning a string.
    client->Respond = [](const CancellationToken&) -> std::string { throw HttpRequestException("status 404", 404); };
    MakeService().CheckForUpdates();

    const auto entries = log.second->Entries();
    // One entry for each failed check: six bodies and the 404 make seven.
    ASSERT_EQ(entries.size(), std::size(bodies) + 1);
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.Level, LogLevel::Information);
        EXPECT_EQ(entry.Message, FailedMessage);
        EXPECT_FALSE(entry.ErrorText.empty());
    }
}

TEST_F(UpdateCheckServiceTest, ASlowServerIsAbandonedAtTheTimeOut) {
    client->Respond = [](const CancellationToken& cancellation) {
        // The delay is asked of the token, so a cancellation can end it early. A plain sleep would
        // not notice the 200 ms limit.
        cancellation.Delay(12s);  // a server that answers after 12 seconds
        return std::string("{}");
    };
    auto service = MakeService("1.4.2", 200ms);
    const auto start = std::chrono::steady_clock::now();
    service.CheckForUpdates();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The lower bound shows that the service waits its full time before giving up; the upper one
    // leaves room for a slow machine but stays far below 12 seconds.
    EXPECT_GE(elapsed, 200ms);
    EXPECT_LT(elapsed, 2s);
    EXPECT_TRUE(service.IsCurrent());
    ASSERT_EQ(log.second->Messages(), std::vector<std::string>{FailedMessage});
    EXPECT_NE(log.second->Entries().front().ErrorText.find("OperationCanceledException"), std::string::npos);
}

TEST(UpdateCheckServiceSettingsTest, BaseAddressesMustBeAbsoluteHttpsEndingInASlash) {
    for (const char* valid : {"https://example.com/", "https://example.com/sub/"})
        EXPECT_TRUE(DeploymentSettings::IsValidBaseAddress(valid)) << valid;
    for (const char* invalid : {"http://example.com/", "https://example.com", "https:///", "https://a b/",
                                "https://example.com/?q=/", "https://user@example.com/", "ftp://example.com/"})
        EXPECT_FALSE(DeploymentSettings::IsValidBaseAddress(invalid)) << invalid;

    const auto client = std::make_shared<FakeHttpClient>();
    EXPECT_THROW(UpdateCheckService(client, {"http://example.com/", "https://docs.example.com/"}, "ulzo", "1.0.0"),
                 Ulzo::Core::ArgumentException);
    // The product name becomes a path segment of the manifest URL, so one that climbs out with
    // ".." is refused at construction.
    EXPECT_THROW(UpdateCheckService(client, Sites, "../ulzo", "1.0.0"), Ulzo::Core::ArgumentException);
    EXPECT_NO_THROW(DeploymentSettings::FromBuild().Validate());
}

TEST(UpdateCheckServiceSettingsTest, AddressesJoinWithOneSlashAndNoSiteMeansNoPage) {
    // However many slashes meet at the seam, from none to three here, one is left.
    for (const char* base : {"https://docs.example.com/", "https://docs.example.com", "https://docs.example.com//"})
        for (const char* path : {"ulzo", "/ulzo"})
            EXPECT_EQ(DeploymentSettings::JoinAddress(base, path), "https://docs.example.com/ulzo") << base << path;
    EXPECT_EQ((DeploymentSettings{"https://downloads.example.com/", "https://docs.example.com/"}.DocumentationAddress(
                  "ulzo")),
              "https://docs.example.com/ulzo");

    const DeploymentSettings withoutDocumentation{"https://downloads.example.com/", ""};
    // An empty documentation site is valid. Its addresses come out empty rather than as a bare
    // path, and the update page moves to the download site under the same path.
    EXPECT_NO_THROW(withoutDocumentation.Validate());
    EXPECT_EQ(withoutDocumentation.DocumentationAddress("ulzo"), "");
    const auto client = std::make_shared<FakeHttpClient>();
    EXPECT_EQ(UpdateCheckService(client, withoutDocumentation, "ulzo", "1.0.0").UpdatePageUrl(),
              "https://downloads.example.com/downloads/ulzo/download-and-install");
    EXPECT_EQ(UpdateCheckService(client, Sites, "ulzo", "1.0.0").UpdatePageUrl(),
              "https://docs.example.com/downloads/ulzo/download-and-install");
}
