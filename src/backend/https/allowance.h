// Limits how much a connection may send, how long it may take, and how many connections one address may hold. The
// HTTP library does none of these for a request's head, so one peer could otherwise fill the memory with an endless
// line, or hold every thread with a byte every few seconds on each of many connections.
// A connection has a thread to itself, and the static calls concern the calling thread's.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct ssl_ctx_st;
struct ssl_st;

namespace backend {

class Allowance {
public:
    struct Limits {
        // 0: no limit
        int connectionsPerAddress = 0;
        // From a request's first byte to its last, the handshake's included; and again for sending the answer.
        int requestSeconds = 0;
        // Proxies in front, as `PeerAddress` gives them, whose connections begin with the line of the PROXY protocol
        // that names the player's address.
        std::vector<std::string> proxies;
    };

    explicit Allowance(const Limits& limits) : limits(limits) {}

    // From now on, a connection of that context is cut off when it exceeds its allowance, or when its address holds
    // as many as it may. This must outlive the context's connections.
    void Enforce(ssl_ctx_st& context);
    // Every connection that is still open ends at its next step.
    void HangUpAll();

    // The head has been read and accepted; this much may follow.
    static void AdmitBody(size_t bytes);
    // An answer is ready: there is time to send it, and room for the next request's head, whose clock starts with
    // its first byte.
    static void Renew();
    // The connection reads no further: once its answer is sent, it closes.
    static void EndAfterAnswer();
    // The calling thread's connection is closed; its address may open another.
    static void EndConnection();
    // The player's address on the calling thread's connection, whether it came straight or through a proxy.
    static const std::string& Address();

private:
    bool TakeSeat(const std::string& address, int socket);
    void FreeSeat(const std::string& address, int socket);
    static void WatchNewConnection(const ssl_st* connection, int event, int);

    const Limits limits;
    std::mutex mutex;
    std::map<std::string, int> seatsTaken;
    std::set<int> sockets;
};

}  // namespace backend
