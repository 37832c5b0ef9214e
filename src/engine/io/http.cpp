/*
 * Hands requests, polls and reachability questions to the transport in use; when nothing may be
 * sent, the caller gets an already resolved failure through the same kind of future.
 */
#include "engine/io/http.h"

#include <utility>

Future<HttpResponse> Http::Send(const HttpRequest& request) {
    // An empty override also differs from false, so it lets the request through.
    if (transport && reachability != false) return transport->Send(request);
    Promise<HttpResponse> answer;
    answer.Resolve(HttpResponse::Failure("no network"));
    return answer.GetFuture();
}

bool Http::IsReachable() const {
    if (reachability) return *reachability;
    return transport && transport->IsReachable();
}

std::unique_ptr<HttpTransport> Http::SetTransport(std::unique_ptr<HttpTransport> newTransport) {
    return std::exchange(transport, std::move(newTransport));
}

void Http::OnInput() {
    if (transport) transport->Poll();
}
