/*
 * Carries the requests to the game server and the time server over HTTPS. Send checks the fields,
 * posts them and fills a ServerAnswer step by step; its code stays -1 until a readable result code
 * arrives. GetServerTime supplies the number that ClientProof encrypts for the sign-up and cancel
 * forms.
 */
#include "engine/io/configuration.h"
#include "engine/io/http.h"
#include "online/protocol/server_api.h"
#include "ui/popups/kickout_popup.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr float kTimeoutSeconds = 5;

HttpRequest Post(HttpRequest::Kind kind, const std::string& host, const std::string& path) {
    HttpRequest request;
    request.kind = kind;
    request.url = "https://" + host + "/" + path;
    request.timeoutSeconds = kTimeoutSeconds;
    return request;
}

std::string HostSetting(std::string_view key, const std::string& otherwise) {
    const std::string& host = Service<Configuration>().Text(key);
    return host.empty() ? otherwise : host;
}

}  // namespace

std::string ServerApi::hostUri() { return HostSetting("server.host", kInProcessHost); }

void ServerApi::DuplicateLoginAction() { UIManager::Instance().Open<KickoutPopup>(); }

Async<ServerAnswer> ServerApi::Send(std::string path, std::vector<HttpField> fields, bool isOpenDupliPopup) {
    // Done before the network is looked at, so an empty field throws offline as well.
    for (const HttpField& field : fields) {
        if (field.value.empty()) throw RequestError("\"{}\" of {} is empty", field.name, path);
    }
    ServerAnswer answer;
    if (!Service<Http>().IsReachable()) co_return answer;

    HttpRequest request = Post(HttpRequest::Kind::MultipartPost, hostUri(), path);
    request.form = std::move(fields);
    const HttpResponse response = co_await Service<Http>().Send(request);
    if (!response.Succeeded()) co_return answer;

    const ServerValue body = ServerValue::Parse(response.body);
    // Empty if the body is not JSON, or if the code is absent or does not fit an int.
    const std::optional<int> code = body["result_code"].AsInt();
    if (!code) co_return answer;

    answer.code = *code;
    // LoginFailed reads the leaving times from a negative answer, so the login paths keep their
    // body. They take this branch even for a refused token and thus do not open the kick-out
    // window.
    if (answer.code >= 0 || path == kSignUpPath || path == kTokenLoginPath) {
        answer.body = body;
    } else if (answer.code == ResultCode::kTokenInvalid && isOpenDupliPopup) {
        DuplicateLoginAction();
    }
    co_return answer;
}

Async<std::optional<int64_t>> ServerApi::GetServerTime() {
    if (!Service<Http>().IsReachable()) co_return std::nullopt;

    // Without a time host of its own, the setting falls back to the game server's host.
    HttpRequest request = Post(HttpRequest::Kind::FormPost, HostSetting("server.time_host", hostUri()), "ts");
    request.form.push_back({"serverTime", "0"});
    const HttpResponse response = co_await Service<Http>().Send(request);
    if (!response.Succeeded()) co_return std::nullopt;

    const std::optional<int64_t> time = ParseDecimal(response.body);
    // An unreachable server gives nothing, but an unreadable answer throws. Blanks around the
    // number are accepted.
    if (!time) throw RequestError("the time server's answer is not a number");
    co_return time;
}

std::string ServerApi::ClientProof(int64_t serverTime) {
    return SecurityManager::Instance().EncryptAES256(std::to_string(serverTime));
}
