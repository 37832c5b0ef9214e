// Limits how much a connection may send and how long it may take. The HTTP library does neither for a request's head,
// so one peer could otherwise fill the memory with an endless line, or hold a thread with a byte every few seconds.
// A connection has a thread to itself, and these calls concern the calling thread's.
#pragma once

#include <cstddef>

struct ssl_ctx_st;

namespace backend::allowance {

// From now on, a connection of that context is cut off when it exceeds its allowance.
void Enforce(ssl_ctx_st& context);

// The head has been read and accepted; this much may follow.
void AdmitBody(size_t bytes);
// An answer is ready: there is time to send it, and room for the next request's head.
void Renew();

}  // namespace backend::allowance
