/*
 * Gives tests plain blocking TCP sockets on loopback, with helpers for frames made of a four-byte
 * length and a payload. A RawSocket owns its descriptor and closes it once; a ReservedPort binds
 * one without listening, and another socket or process can then listen on that number.
 */
#include "servers/sockets.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <utility>

#include "net/little_endian.h"

namespace lantern::test {
namespace {

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// Small writes go out at once, on this socket and on those it accepts.
RawSocket NewSocket() {
  RawSocket made(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const int on = 1;
  setsockopt(made.Descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  setsockopt(made.Descriptor(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  return made;
}

}  // namespace

// The source is left with -1, which the destructor skips, so the descriptor is closed only by its
// new owner.
RawSocket::RawSocket(RawSocket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

RawSocket::~RawSocket() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::optional<RawSocket> RawSocket::Connect(int port) {
  RawSocket made = NewSocket();
  const sockaddr_in address = Loopback(port);
  // On failure `made` goes out of scope here and closes its descriptor.
  if (connect(made.descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return std::nullopt;
  return made;
}

RawSocket RawSocket::Open(int port) {
  std::optional<RawSocket> made = Connect(port);
  if (!made) throw std::system_error(errno, std::generic_category(), "nothing listens on " + std::to_string(port));
  return std::move(*made);
}

bool RawSocket::SendBytes(std::string_view bytes) {
  // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the whole
  // test program. A partly sent buffer counts as failure too.
  return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::string RawSocket::Frame(std::string_view payload) {
  std::string frame;
  // The length leaves itself out: a payload of 3 bytes makes a frame of 7.
  net::AppendInt32(frame, static_cast<std::int32_t>(payload.size()));
  return frame.append(payload);
}

std::string RawSocket::ReadUpTo(std::size_t size) {
  std::string bytes(size, '\0');
  // MSG_WAITALL blocks until `size` bytes are in, so a shorter result means that the connection
  // ended or failed first. An error, -1, becomes an empty string.
  bytes.resize(std::max<ssize_t>(0, recv(descriptor_, bytes.data(), size, MSG_WAITALL)));
  return bytes;
}

std::optional<std::string> RawSocket::ReadFrame() {
  const std::string header = ReadUpTo(sizeof(std::int32_t));
  if (header.size() < sizeof(std::int32_t)) return std::nullopt;
  // Only a cut header gives nothing; a payload cut short by a hang-up comes back as the bytes that
  // did arrive.
  return ReadUpTo(net::LoadInt32(header.data()));
}

std::string RawSocket::ReadUntilClosed() {
  std::string bytes;
  // A read that is merely short does not end the loop; the empty one after it does.
  for (std::string more; !(more = ReadUpTo(net::kMaxFramePayload)).empty();) bytes += more;
  return bytes;
}

// Sockets that allow reuse can share a port as long as only one listens, but the system never picks it for another.
ReservedPort::ReservedPort() : socket_(NewSocket()) {
  // Port 0 lets the system choose a free port, and `getsockname` then writes its choice over this
  // address.
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(Descriptor(), generic, size) != 0 || getsockname(Descriptor(), generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot reserve a port");
  }
  number_ = ntohs(address.sin_port);
}

}  // namespace lantern::test
