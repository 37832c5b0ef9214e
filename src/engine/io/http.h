// The game's way onto the network. Requests go to whichever transport was put in; without one there is no
// network, and every request fails. An answer is always a value, never an exception.
//
//     HttpRequest request{.kind = HttpRequest::Kind::MultipartPost, .url = url, .form = fields};
//     const HttpResponse response = co_await Service<Http>().Send(request);
#pragma once

#include <memory>
#include <optional>

#include "engine/async/future.h"
#include "engine/io/http_message.h"
#include "engine/scene/engine.h"

class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual Future<HttpResponse> Send(const HttpRequest& request) = 0;
    // Whether there is any network to try. Cheap enough to ask every frame.
    virtual bool IsReachable() { return true; }
    // Called once a frame, to move the exchanges on and deliver their answers.
    virtual void Poll() {}
};

class Http final : public System {
public:
    Future<HttpResponse> Send(const HttpRequest& request);
    bool IsReachable() const;

    // Returns the transport that was in use, so that a new one can pass some requests on to it.
    std::unique_ptr<HttpTransport> SetTransport(std::unique_ptr<HttpTransport> newTransport);
    // Overrules what the transport reports; while false, nothing is sent.
    void OverrideReachability(std::optional<bool> isReachable) { reachability = isReachable; }

private:
    void OnInput() override;
    std::unique_ptr<HttpTransport> transport;
    std::optional<bool> reachability;
};
