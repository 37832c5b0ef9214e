// Who is on the other end of a connection, as the limits count them: an IPv4 address, or the /64 network of an
// IPv6 one, since a single household or phone is given a whole /64.
#pragma once

#include <string>

struct sockaddr;

namespace backend {

// Empty for anything other than an IP address.
std::string PeerAddress(const sockaddr& address);
std::string PeerAddress(const std::string& numeric);
// The peer of a connected socket.
std::string PeerAddress(int socket);

}  // namespace backend
