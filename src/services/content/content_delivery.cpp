/*
 * Fetches content over HTTP when an address is configured, and from the local content otherwise.
 */
#include "services/content/content_delivery.h"

#include "engine/core/log.h"
#include "engine/io/configuration.h"
#include "engine/io/http.h"
#include "standins/local_content.h"

namespace {

class HttpContent final : public ContentDelivery {
public:
    // Ends the root in exactly one added slash if it had none, since `Get` joins root and path
    // directly.
    explicit HttpContent(const std::string& address) : root(address.ends_with('/') ? address : address + "/") {}

    // `path` is held by value because it is still read after the waits. A failure is logged and
    // becomes an empty optional.
    Async<std::optional<std::string>> Get(std::string path) override {
        co_await NextFrame();
        const HttpRequest request{.url = root + path};
        const HttpResponse response = co_await Service<Http>().Send(request);
        if (response.Succeeded()) co_return response.body;
        Log::Warning("Cannot fetch {}: status {} {}", path, response.status, response.failure);
        co_return std::nullopt;
    }

private:
    std::string root;
};

}  // namespace

std::unique_ptr<ContentDelivery> ContentDelivery::MakeDefault() {
    const std::string& address = Service<Configuration>().Text("content.address");
    if (address.empty()) return std::make_unique<LocalContent>();
    return std::make_unique<HttpContent>(address);
}
