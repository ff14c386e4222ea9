#include "listener.h"

#include <spdlog/spdlog.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>
#include <asio/write.hpp>
#include <span>

#include "net/frames.h"
#include "requests.h"

namespace lantern::standin {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kExchangeTimeLimit{10};
constexpr std::size_t kMaxRequestBytes = 4 << 20;
constexpr std::size_t kReadSize = 256 << 10;
// What each client may send before it is answered, more than any request but an upload...
constexpr std::size_t kOwnBytes = 16 << 10;
// ...and what all of them share beyond that. A client that finds no room waits until others are done.
constexpr std::size_t kSharedBytes = 16 << 20;
constexpr std::chrono::milliseconds kRoomPoll{50};
// When clients cannot be taken, as when no more files can be opened, how long to wait before trying again.
constexpr std::chrono::milliseconds kAcceptPause{100};

// What the connections share of what they read: one buffer to read into, and the room for the requests of clients not
// yet answered. Only the thread that runs the connections touches it.
class Intake {
 public:
  std::span<char> Buffer() { return buffer_; }

  // How much more a client that holds `held` bytes may read now.
  std::size_t Room(std::size_t held) const {
    return std::min(buffer_.size(), (held < kOwnBytes ? kOwnBytes - held : 0) + kSharedBytes - shared_);
  }
  void Hold(std::size_t before, std::size_t after) { shared_ += Beyond(after) - Beyond(before); }

 private:
  static std::size_t Beyond(std::size_t held) { return held > kOwnBytes ? held - kOwnBytes : 0; }

  std::array<char, kReadSize> buffer_;
  std::size_t shared_ = 0;
};

struct Services {
  std::shared_ptr<Intake> intake = std::make_shared<Intake>();
  const std::string& redisAddress;
  // The store's work runs here, one request at a time, so that a slow store holds up no client that does not need it.
  asio::thread_pool& store;
};

// One connection: a request, its reply, and the close. It lives while an operation of its own is waiting, and never
// blocks on its client or on the store.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, const Services& services)
      : socket_(std::move(socket)),
        deadline_(socket_.get_executor(), kExchangeTimeLimit),
        room_(socket_.get_executor()),
        intake_(services.intake),
        redisAddress_(services.redisAddress),
        store_(services.store) {}

  ~Connection() { intake_->Hold(held_, 0); }

  void Start() {
    deadline_.async_wait([weak = weak_from_this()](asio::error_code error) {
      if (const auto self = weak.lock()) self->socket_.close(error);
    });
    socket_.non_blocking(true);
    Wait();
  }

 private:
  void Wait() {
    socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](asio::error_code error) {
      if (!error) self->Read();
    });
  }

  void Read() {
    if (!socket_.is_open()) return;  // Its time is up: it must not keep its room.
    const std::span<char> buffer = intake_->Buffer().first(intake_->Room(held_));
    if (buffer.empty()) {
      room_.expires_after(kRoomPoll);
      return room_.async_wait([self = shared_from_this()](asio::error_code) { self->Read(); });
    }
    asio::error_code error;
    const std::size_t size = socket_.read_some(asio::buffer(buffer.data(), buffer.size()), error);
    if (error == asio::error::would_block) return Wait();
    if (error) return;
    intake_->Hold(held_, held_ + size);
    held_ += size;
    Take({buffer.data(), size});
  }

  void Take(std::string_view bytes) {
    frames_.Append(bytes);
    while (const auto frame = frames_.Next()) {
      if (request_.Add(*frame)) return Answer();
    }
    if (!frames_.Broken()) Wait();
  }

  void Answer() {
    std::optional<std::string> reply;
    try {
      reply = request_.AnswerWithoutStore();
    } catch (const std::exception& error) {
      spdlog::warn("A request went unanswered: {}", error.what());
      reply.emplace();
    }
    if (reply) return Write(std::move(*reply));

    asio::post(store_, [self = shared_from_this(), executor = socket_.get_executor()]() mutable {
      std::string reply;
      // Past its time the client has been let go, and its request is dropped as if it had never come.
      if (Clock::now() < self->expiry_) {
        try {
          reply = self->request_.Answer(self->redisAddress_);
        } catch (const std::exception& error) {
          spdlog::warn("A request went unanswered: {}", error.what());
        }
      }
      // The connection ends on its own thread.
      asio::post(executor,
                 [self = std::move(self), reply = std::move(reply)]() mutable { self->Write(std::move(reply)); });
    });
  }

  void Write(std::string reply) {
    reply_ = std::move(reply);
    asio::async_write(socket_, asio::buffer(reply_), [self = shared_from_this()](asio::error_code, size_t) {});
  }

  tcp::socket socket_;
  asio::steady_timer deadline_;
  const Clock::time_point expiry_ = Clock::now() + kExchangeTimeLimit;
  asio::steady_timer room_;
  std::shared_ptr<Intake> intake_;
  std::size_t held_ = 0;
  const std::string& redisAddress_;
  asio::thread_pool& store_;
  net::FrameReader frames_{kMaxRequestBytes};
  Request request_;
  std::string reply_;
};

class Acceptor {
 public:
  Acceptor(asio::io_context& io, std::uint16_t port, const Services& services)
      : acceptor_(io, {asio::ip::address_v4::loopback(), port}), pause_(io), services_(services) {}

  std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }

  void Accept() {
    acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
      if (!error) {
        failing_ = false;
        std::make_shared<Connection>(std::move(socket), services_)->Start();
        return Accept();
      }
      if (error == asio::error::operation_aborted) return;
      // The client stays queued, so trying again at once would only spin.
      if (!std::exchange(failing_, true)) spdlog::warn("Cannot take clients for now: {}", error.message());
      pause_.expires_after(kAcceptPause);
      pause_.async_wait([this](asio::error_code) { Accept(); });
    });
  }

 private:
  tcp::acceptor acceptor_;
  asio::steady_timer pause_;
  const Services& services_;
  bool failing_ = false;
};

}  // namespace

void Serve(std::uint16_t port, const std::string& redisAddress) {
  asio::io_context io;
  asio::signal_set quit(io, SIGINT, SIGTERM);
  quit.async_wait([&](asio::error_code, int) { io.stop(); });

  // Ends before `io`, which keeps the connections.
  asio::thread_pool store(1);
  const Services services{.redisAddress = redisAddress, .store = store};
  Acceptor acceptor(io, port, services);
  acceptor.Accept();
  spdlog::info("Listening on 127.0.0.1:{}", acceptor.Port());
  io.run();
  store.stop();
  store.join();
}

}  // namespace lantern::standin
