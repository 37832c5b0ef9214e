/*
 * Sends HTTP requests through libcurl's multi interface without blocking the caller. Send builds
 * an Exchange, which owns the easy handle and all that the handle points to, queues it and returns
 * a future. Each Poll lets libcurl move the transfers on, then takes finished exchanges out of the
 * map and resolves their promises with a response or a failure. Nothing advances between polls, so
 * Poll must be called regularly while requests are in flight.
 */
#include "engine/io/curl_transport.h"

#include <chrono>
#include <map>

// Its checking macros would take the members of the same names for the functions.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/error.h"
#include "engine/core/shared_library.h"
#include "engine/core/strings.h"

namespace {

constexpr long kMaxRedirects = 5;
// Answers are read on the main loop, and a server must not be able to fill the memory with one.
constexpr size_t kMaxBodyBytes = 8 << 20;
// The interfaces are listed at most once in this time, however often reachability is asked for.
constexpr std::chrono::seconds kReachabilityLifetime(1);

// Makes a function the deleter by its type alone: the constant converts to the function pointer
// when it is called, so the handle needs no stored pointer.
template <class T, auto release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// libcurl is loaded with the first request that leaves the game: most runs send none.
struct CurlLibrary {
    SharedLibrary library{"libcurl.so.4"};
    SHARED_FUNCTION(library, curl_easy_cleanup);
    SHARED_FUNCTION(library, curl_easy_getinfo);
    SHARED_FUNCTION(library, curl_easy_init);
    SHARED_FUNCTION(library, curl_easy_nextheader);
    SHARED_FUNCTION(library, curl_easy_setopt);
    SHARED_FUNCTION(library, curl_easy_strerror);
    SHARED_FUNCTION(library, curl_mime_addpart);
    SHARED_FUNCTION(library, curl_mime_data);
    SHARED_FUNCTION(library, curl_mime_free);
    SHARED_FUNCTION(library, curl_mime_init);
    SHARED_FUNCTION(library, curl_mime_name);
    SHARED_FUNCTION(library, curl_mime_type);
    SHARED_FUNCTION(library, curl_multi_add_handle);
    SHARED_FUNCTION(library, curl_multi_cleanup);
    SHARED_FUNCTION(library, curl_multi_info_read);
    SHARED_FUNCTION(library, curl_multi_init);
    SHARED_FUNCTION(library, curl_multi_perform);
    SHARED_FUNCTION(library, curl_multi_remove_handle);
    SHARED_FUNCTION(library, curl_slist_append);
    SHARED_FUNCTION(library, curl_slist_free_all);
};

// The first call loads the library; later calls share it.
const CurlLibrary& Curl() {
    static const CurlLibrary library;
    return library;
}

// Frees with a function of the library.
template <class T, auto CurlLibrary::*release>
struct Free {
    // unique_ptr calls this only for a handle that is not null, so destroying an unused transport
    // does not load the library.
    void operator()(T* handle) const { (Curl().*release)(handle); }
};
template <class T, auto CurlLibrary::*release>
using CurlHandle = std::unique_ptr<T, Free<T, release>>;

bool HasConnectedInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // Unknown: let the requests find out.
    const Handle<ifaddrs, freeifaddrs> list(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may be listed without an address, so the pointer is checked before its
        // family is read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isConnected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (isConnected && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

// One request in flight.
class Exchange {
public:
    // libcurl copies the strings set here, so the request need not outlive the constructor. It
    // keeps the address of body, however, so an Exchange must not move; the transport holds it by
    // unique_ptr.
    Exchange(const HttpRequest& request, const std::string& caFile) : easy(Curl().curl_easy_init()) {
        if (!easy) throw Error("libcurl cannot start a request");
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // libcurl counts in milliseconds and takes zero as no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        // Keeps libcurl from using signals for time-outs, which would affect the whole process.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // A time-out must not stall the frame until a name lookup gives up.
        Set(CURLOPT_WRITEFUNCTION, &Append);
        Set(CURLOPT_WRITEDATA, &body);
        if (!caFile.empty()) {
            Set(CURLOPT_CAINFO, caFile.c_str());
            // Clears the default certificate directory, so that the given file alone decides which
            // authorities count.
            Set(CURLOPT_CAPATH, nullptr);
        }
        SetHeaders(request.headers);
        // Only a Get follows redirects; for a post, the redirect itself is the answer.
        switch (request.kind) {
            case HttpRequest::Kind::Get: FollowRedirects(); break;
            // The encoded form is a temporary that dies with this statement, so libcurl must take
            // the copying option.
            case HttpRequest::Kind::FormPost: Set(CURLOPT_COPYPOSTFIELDS, UrlEncode(request.form).c_str()); break;
            case HttpRequest::Kind::MultipartPost: SetParts(request.form); break;
        }
    }

    CURL* Easy() const { return easy.get(); }
    Future<HttpResponse> Answer() { return answer.GetFuture(); }

    // To be called once, when the transfer has ended: the body is moved into the response.
    void Finish(CURLcode result) {
        answer.Resolve(result == CURLE_OK ? TakeResponse() : HttpResponse::Failure(Curl().curl_easy_strerror(result)));
    }

private:
    // Returning less than was offered makes libcurl abort the transfer, which reaches the caller
    // as a failure. A body of exactly 8388608 bytes still passes. The unnamed parameter is the
    // element size, which libcurl fixes at 1.
    static size_t Append(char* data, size_t, size_t size, void* text) {
        const std::string& body = static_cast<std::string*>(text)->append(data, size);
        return body.size() <= kMaxBodyBytes ? size : 0;
    }

    // The value travels through a variadic call without conversion, so numbers must be passed as
    // long: 1L, not 1.
    void Set(CURLoption option, auto value) { Curl().curl_easy_setopt(Easy(), option, value); }

    void FollowRedirects() {
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // The first address may be plain HTTP, but a redirect may lead only to HTTPS.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    void SetHeaders(const std::vector<HttpField>& fields) {
        // A name with nothing after the colon removes libcurl's own header. This first entry also
        // creates the list; later appends return the same head, so their result can be ignored.
        headers.reset(Curl().curl_slist_append(nullptr, "Expect:"));  // Saves a round trip before a large form.
        for (const HttpField& field : fields) {
            const std::string line = field.name + ": " + field.value;
            // A line break would end this header and begin another one.
            if (line.find_first_of("\r\n") != line.npos) throw Error("the header {} has a line break", field.name);
            Curl().curl_slist_append(headers.get(), line.c_str());
        }
        // libcurl keeps this pointer rather than a copy, so the list has to last as long as the
        // transfer.
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void SetParts(const std::vector<HttpField>& fields) {
        parts.reset(Curl().curl_mime_init(Easy()));
        for (const HttpField& field : fields) {
            curl_mimepart* part = Curl().curl_mime_addpart(parts.get());
            Curl().curl_mime_name(part, field.name.c_str());
            Curl().curl_mime_type(part, "text/plain; encoding=utf-8");
            // The explicit length lets a value contain zero bytes.
            Curl().curl_mime_data(part, field.value.data(), field.value.size());
        }
        Set(CURLOPT_MIMEPOST, parts.get());
    }

    HttpResponse TakeResponse() {
        long status = 0;
        Curl().curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status), .body = std::move(body)};
        // Selects the headers of the final answer, leaving out those of redirects before it.
        constexpr int kLastRequest = -1;
        for (curl_header* header = nullptr;
             (header = Curl().curl_easy_nextheader(Easy(), CURLH_HEADER, kLastRequest, header));)
            response.headers.push_back({header->name, std::string(Trim(header->value))});
        return response;
    }

    // Members are destroyed from the last to the first, so the easy handle goes before the header
    // list and the parts it refers to.
    CurlHandle<curl_slist, &CurlLibrary::curl_slist_free_all> headers;
    CurlHandle<curl_mime, &CurlLibrary::curl_mime_free> parts;
    CurlHandle<CURL, &CurlLibrary::curl_easy_cleanup> easy;
    std::string body;
    Promise<HttpResponse> answer;
};

class CurlTransport final : public HttpTransport {
public:
    explicit CurlTransport(std::string caFile) : caFile(std::move(caFile)) {}

    ~CurlTransport() override {
        // Handles must leave the multi handle before they are freed. If multi was never created,
        // the map is empty and nothing is called.
        for (const auto& [easy, exchange] : exchanges) Curl().curl_multi_remove_handle(multi.get(), easy);
    }

    Future<HttpResponse> Send(const HttpRequest& request) override {
        auto exchange = std::make_unique<Exchange>(request, caFile);
        // Created by the first request, so that a transport which sends nothing never needs
        // libcurl.
        if (!multi) multi.reset(Curl().curl_multi_init());
        CURL* easy = exchange->Easy();
        if (Curl().curl_multi_add_handle(multi.get(), easy) != CURLM_OK) throw Error("libcurl cannot queue a request");
        // The exchange is stored before its future is taken. If queuing failed above, it was never
        // stored and is simply freed.
        return (exchanges[easy] = std::move(exchange))->Answer();
    }

    bool IsReachable() override {
        if (const auto now = std::chrono::steady_clock::now(); now >= nextReachabilityCheck) {
            isReachable = HasConnectedInterface();
            nextReachabilityCheck = now + kReachabilityLifetime;
        }
        return isReachable;
    }

    void Poll() override {
        if (exchanges.empty()) return;
        int count = 0;
        Curl().curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = Curl().curl_multi_info_read(multi.get(), &count)) {
            // The message is no longer valid once its handle is removed, so the result is copied
            // first.
            const CURLcode result = message->data.result;
            // Extracting keeps the exchange alive until the end of this round while the map no
            // longer holds it, so the map is already consistent if resolving the promise leads to
            // another Send.
            const auto done = exchanges.extract(message->easy_handle);
            Curl().curl_multi_remove_handle(multi.get(), done.key());
            done.mapped()->Finish(result);
        }
    }

private:
    std::string caFile;
    CurlHandle<CURLM, &CurlLibrary::curl_multi_cleanup> multi;
    // Keyed by the easy handle, since that is how libcurl's messages name a finished transfer.
    std::map<CURL*, std::unique_ptr<Exchange>> exchanges;
    bool isReachable = false;
    // Starts at the clock's epoch, so the first question triggers a check.
    std::chrono::steady_clock::time_point nextReachabilityCheck;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport(std::string caFile) {
    return std::make_unique<CurlTransport>(std::move(caFile));
}
