/*
 * Reduces a peer to one key string, whether it comes as a socket address, as text or as a
 * connected socket. The overloads end in the same formatting, so one peer gets the same key by
 * each route. What cannot be read as an IP address gives an empty string, not an error.
 */
#include "backend/https/peer_address.h"

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace backend {
namespace {

std::string Numeric(int family, const void* bytes) {
    char text[INET6_ADDRSTRLEN] = {};
    return inet_ntop(family, bytes, text, sizeof text) ? text : "";
}

std::string OfIpv6(in6_addr address) {
    // An IPv4 peer on an IPv6 socket has its address in the last 4 of the 16 bytes; without this,
    // all such peers would share one /64.
    if (IN6_IS_ADDR_V4MAPPED(&address)) return Numeric(AF_INET, &address.s6_addr[12]);
    std::fill(std::begin(address.s6_addr) + 8, std::end(address.s6_addr), 0);
    return Numeric(AF_INET6, &address) + "/64";
}

}  // namespace

std::string PeerAddress(const sockaddr& address) {
    if (address.sa_family == AF_INET) return Numeric(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr);
    if (address.sa_family == AF_INET6) return OfIpv6(reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
    return "";
}

std::string PeerAddress(const std::string& numeric) {
    in_addr v4{};
    if (inet_pton(AF_INET, numeric.c_str(), &v4) == 1) return Numeric(AF_INET, &v4);
    in6_addr v6{};
    return inet_pton(AF_INET6, numeric.c_str(), &v6) == 1 ? OfIpv6(v6) : "";
}

std::string PeerAddress(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return "";
    return PeerAddress(reinterpret_cast<const sockaddr&>(address));
}

}  // namespace backend
