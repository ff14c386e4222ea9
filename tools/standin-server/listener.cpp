#include "listener.h"

#include <spdlog/spdlog.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "net/frames.h"
#include "requests.h"

namespace lantern::standin {
namespace {

using asio::ip::tcp;

constexpr std::chrono::seconds kExchangeTimeLimit{10};
constexpr std::size_t kMaxRequestBytes = 4 << 20;
constexpr std::size_t kReadSize = 256 << 10;

// One connection: a request, its reply, and the close. It lives while an operation of its own is waiting, and never
// blocks on its client.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, const std::string& redisAddress)
      : socket_(std::move(socket)),
        deadline_(socket_.get_executor(), kExchangeTimeLimit),
        redisAddress_(redisAddress) {}

  void Start() {
    deadline_.async_wait([weak = weak_from_this()](asio::error_code error) {
      if (const auto self = weak.lock()) self->socket_.close(error);
    });
    Read();
  }

 private:
  void Read() {
    socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](asio::error_code error, size_t size) {
      if (!error) self->Take({self->buffer_.data(), size});
    });
  }

  void Take(std::string_view bytes) {
    frames_.Append(bytes);
    while (const auto frame = frames_.Next()) {
      if (request_.Add(*frame)) return Answer();
    }
    if (!frames_.Broken()) Read();
  }

  void Answer() {
    try {
      reply_ = request_.Answer(redisAddress_);
    } catch (const std::exception& error) {
      spdlog::warn("A request went unanswered: {}", error.what());
    }
    asio::async_write(socket_, asio::buffer(reply_), [self = shared_from_this()](asio::error_code, size_t) {});
  }

  tcp::socket socket_;
  asio::steady_timer deadline_;
  const std::string& redisAddress_;
  std::array<char, kReadSize> buffer_;
  net::FrameReader frames_{kMaxRequestBytes};
  Request request_;
  std::string reply_;
};

void Accept(tcp::acceptor& acceptor, const std::string& redisAddress) {
  acceptor.async_accept([&](asio::error_code error, tcp::socket socket) {
    if (!error) std::make_shared<Connection>(std::move(socket), redisAddress)->Start();
    Accept(acceptor, redisAddress);
  });
}

}  // namespace

void Serve(std::uint16_t port, const std::string& redisAddress) {
  asio::io_context io;
  asio::signal_set quit(io, SIGINT, SIGTERM);
  quit.async_wait([&](asio::error_code, int) { io.stop(); });

  tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), port});
  Accept(acceptor, redisAddress);
  spdlog::info("Listening on 127.0.0.1:{}", acceptor.local_endpoint().port());
  io.run();
}

}  // namespace lantern::standin
