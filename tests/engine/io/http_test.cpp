/*
 * Sends real requests over loopback and checks both the bytes that leave and how the answer is
 * judged. Each test starts a server that takes one connection on its own thread, while the test
 * thread runs frames until the answer is there. The server's record of the request may be read
 * only after its thread has ended, which Received sees to.
 */
#include "engine/io/http.h"

#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/io/configuration.h"
#include "support/engine_test.h"

using testing::HasSubstr;

namespace {

// Takes one request on loopback, up to a given ending, and gives a fixed answer.
class OneShotServer {
public:
    OneShotServer(std::string ending, std::string answer) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
        // No port is set, so the system picks a free one, and getsockname reads it back for the
        // url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        // Listening before the thread starts lets a client connect even if accept has not been
        // reached yet.
        listen(listener, 1);
        url = fmt::format("http://127.0.0.1:{}/user/info?x=1", ntohs(address.sin_port));
        // The strings are captured by copy, as the parameters are gone once the constructor
        // returns.
        thread = std::thread([this, ending, answer] { Serve(ending, answer); });
    }
    ~OneShotServer() {
        // The thread must be joined before the listener is closed and before the members it uses
        // are destroyed.
        Received();
        close(listener);
    }

    const std::string& Received() {
        // Wakes an accept that no client has reached, which would otherwise block the join for
        // ever. Later calls skip the join and return the same text.
        shutdown(listener, SHUT_RDWR);
        if (thread.joinable()) thread.join();
        return received;
    }

    std::string url;

private:
    void Serve(const std::string& ending, const std::string& answer) {
        const int client = accept(listener, nullptr, nullptr);
        // Stops at the expected ending or when the client closes, whichever comes first.
        for (char byte = 0; !received.ends_with(ending) && read(client, &byte, 1) == 1;) received += byte;
        // Without MSG_NOSIGNAL, sending to a client that has hung up would kill the whole test
        // process with SIGPIPE.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    int listener;
    std::string received;
    std::thread thread;
};

class HttpTest : public EngineTest {
protected:
    // Keeps a proxy set in the environment from coming between the client and the loopback server.
    HttpTest() { setenv("no_proxy", "127.0.0.1", 1); }

    HttpResponse Exchange(const HttpRequest& request) {
        ConnectToNetwork();
        const Future<HttpResponse> answer = Service<Http>().Send(request);
        // Frames have to go on running while the request is under way; the pause of half a
        // millisecond keeps the loop from spinning.
        for (; !answer.Done(); usleep(500)) RunFrames(1);
        return answer.Get();
    }

    const std::string kOk = "HTTP/1.1 200 OK\r\nDate: today\r\nContent-Length: 2\r\n\r\nhi";
    // Put in with b before a, so that sorting the fields would show.
    const std::vector<HttpField> kForm = {{"b", "x y&é"}, {"a", "1"}};
};

}  // namespace

TEST_F(HttpTest, ThereIsNoNetworkUntilOneIsConnected) {
    EXPECT_FALSE(Service<Http>().IsReachable());
    EXPECT_FALSE(Service<Http>().Send({.url = "https://example.org"}).Get().Succeeded());
}

TEST_F(HttpTest, AMultipartFormKeepsItsOrderAndTheAnswerItsHeaders) {
    // The closing boundary of a multipart body ends in two dashes and a line break.
    OneShotServer server("--\r\n", kOk);
    const HttpRequest request{HttpRequest::Kind::MultipartPost, server.url, kForm, {{"X-Game", "7"}}};
    const HttpResponse response = Exchange(request);
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "hi");
    EXPECT_EQ(response.Header("date"), "today");
    EXPECT_EQ(request.Path(), "/user/info");
    EXPECT_THAT(
        server.Received(),
        testing::MatchesRegex("POST /user/info.*X-Game: 7.*multipart/form-data; boundary=.*form-data; name=\"b\"\r\n"
                              "Content-Type: text/plain; encoding=utf-8\r\n\r\nx y&é\r\n.*name=\"a\".*"));
}

TEST_F(HttpTest, ASimpleFormIsEscaped) {
    OneShotServer server("a=1", kOk);
    Exchange({HttpRequest::Kind::FormPost, server.url, kForm});
    EXPECT_THAT(server.Received(), HasSubstr("application/x-www-form-urlencoded\r\n\r\nb=x%20y%26%C3%A9&a=1"));
}

TEST_F(HttpTest, ErrorsCutAnswersSilenceAndOtherProtocolsAllFail) {
    for (const char* answer :
         {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhi"}) {
        // These requests have no body, so the blank line after the headers ends them. The second
        // answer promises 9 bytes and closes after 2.
        OneShotServer server("\r\n\r\n", answer);
        EXPECT_FALSE(Exchange({.url = server.url}).Succeeded()) << answer;
    }
    // 9 << 20 is 9,437,184 bytes. Without a Content-Length the closed connection ends the body, so
    // it is not cut short and fails for its size.
    OneShotServer flood("\r\n\r\n", "HTTP/1.1 200 OK\r\n\r\n" + std::string(9 << 20, 'x'));
    EXPECT_FALSE(Exchange({.url = flood.url}).Succeeded());
    // The ending does not occur in the request, so the server holds its answer back until the
    // client gives up.
    OneShotServer silent("never", kOk);
    EXPECT_THAT(Exchange({.url = silent.url, .timeoutSeconds = 0.05f}).failure, HasSubstr("Timeout"));
    EXPECT_THAT(Exchange({.url = "file:///etc/hostname"}).failure, HasSubstr("protocol"));
}
