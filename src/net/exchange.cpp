/*
 * Carries one request to the game server and assembles its reply, on a socket whose asynchronous
 * operations are run to completion one by one. SendMsg and ReceiveMsg go through Socket, where
 * each operation stores its outcome in result_ and Await turns that, a time-out or a stop into one
 * error code. ReceiveMsg feeds what arrives to a FrameReader and each whole frame to a
 * ReplyAssembler, until a frame closes the reply. After an error the socket is closed, so the
 * exchange cannot be resumed.
 */
#include "net/exchange.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <utility>

namespace lantern::net {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kReadSize = 1 << 20;

// Follows the frames of one reply until one of them closes it.
class ReplyAssembler {
 public:
  // Data frames count only after a payload marker; earlier ones are dropped. Finish moves the
  // payload out, which is why each ReceiveMsg starts with a fresh assembler. A single-frame reply
  // such as GetUserRank%12% returns at once with the body 12.
  std::optional<ServerReply> Apply(std::string_view frame) {
    switch (const MsgType kind = GetMsgType(frame)) {
      case MsgType::None:
        if (payload_.kind != MsgType::None) payload_.body += frame;
        return std::nullopt;
      case MsgType::SendTeamData:
      case MsgType::SendUserData:
      case MsgType::GetRankingList: payload_.kind = kind; return std::nullopt;
      case MsgType::Finish: return std::move(payload_);
      case MsgType::GetUserRank:
      case MsgType::GetAddScore:
      case MsgType::CheckVersion: return ServerReply{kind, SecondField(frame)};
      default: return std::nullopt;
    }
  }

 private:
  // The frame holds a marker, and so a separator.
  static std::string SecondField(std::string_view frame) {
    frame.remove_prefix(frame.find(kFieldSeparator) + 1);
    return std::string(frame.substr(0, frame.find(kFieldSeparator)));
  }

  ServerReply payload_;
};

}  // namespace

// Blocking calls with a deadline, made by running one asynchronous operation at a time: the sooner of the call's own
// time-out and the end of the exchange's time. A failure closes the socket.
class Exchange::Socket {
 public:
  Socket(const ServerOptions& options, std::stop_token stop)
      : options_(options), stop_(std::move(stop)), end_(Clock::now() + options.exchangeTimeout) {}

  asio::error_code Connect() {
    asio::error_code error;
    // The address must be a numeric IPv4 one, since no name is looked up. It and the port are
    // checked before any operation starts, so this early return leaves nothing pending.
    const auto address = asio::ip::make_address_v4(options_.serverIp, error);
    if (error || !std::in_range<asio::ip::port_type>(options_.serverPort)) return asio::error::invalid_argument;
    socket_.async_connect({address, static_cast<asio::ip::port_type>(options_.serverPort)},
                          [this](asio::error_code result) { result_ = result; });
    return Await(options_.connectTimeout);
  }

  asio::error_code Write(std::string_view bytes) {
    asio::async_write(socket_, asio::buffer(bytes), [this](asio::error_code result, std::size_t) { result_ = result; });
    return Await(options_.silenceTimeout);
  }

  asio::error_code ReadInto(FrameReader& frames) {
    socket_.async_read_some(asio::buffer(buffer_.get(), kReadSize), [&](asio::error_code result, std::size_t size) {
      result_ = result;
      frames.Append({buffer_.get(), size});
    });
    return Await(options_.silenceTimeout);
  }

  void LogLoss(asio::error_code error) const {
    if (overran_) {
      spdlog::info("失去连接 the exchange took longer than {} ms", options_.exchangeTimeout.count());
    } else if (error == asio::error::eof) {
      spdlog::info("失去连接");
    } else if (!stop_.stop_requested()) {
      spdlog::info("失去连接 {}", error.message());
    }
  }

 private:
  // Runs the pending operation for the shorter of its own time-out and what is left of the
  // exchange. With 15000 ms in all and 12000 gone, a read allowed 6000 gets 3000.
  asio::error_code Await(std::chrono::milliseconds timeout) {
    result_.reset();
    // The context must be restarted before the callback is registered: if a stop was already
    // requested, the callback fires in its constructor, and a later restart would undo it.
    io_.restart();
    {
      // The inner scope matters. Destroying the callback waits for one that is running on another
      // thread, so no late stop can cut short the draining run below.
      const std::stop_callback interrupt(stop_, [this] { io_.stop(); });
      io_.run_for(std::min<Clock::duration>(timeout, end_ - Clock::now()));
    }
    overran_ = !result_ && Clock::now() >= end_;
    // The error is copied before the drain, because the aborted handler then overwrites result_.
    const asio::error_code error = result_.value_or(asio::error::timed_out);
    if (error) {
      // An unfinished operation is aborted here, while the memory it points to still exists.
      asio::error_code ignored;
      socket_.close(ignored);
      io_.restart();
      io_.run();
    }
    return error;
  }

  ServerOptions options_;
  std::stop_token stop_;
  asio::io_context io_;
  asio::ip::tcp::socket socket_{io_};
  std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(kReadSize);
  std::optional<asio::error_code> result_;
  const Clock::time_point end_;
  bool overran_ = false;  // The last call ended because the exchange's time was up.
};

// These members are defined here because Socket is incomplete in the header. Handlers capture the
// address of the Socket, which stays the same when an Exchange is moved.
Exchange::Exchange(std::unique_ptr<Socket> socket) : socket_(std::move(socket)) {}
Exchange::Exchange(Exchange&&) noexcept = default;
Exchange& Exchange::operator=(Exchange&&) noexcept = default;
Exchange::~Exchange() = default;

std::optional<Exchange> Exchange::Connect(const ServerOptions& options, std::stop_token stop) {
  auto socket = std::make_unique<Socket>(options, stop);
  if (const asio::error_code error = socket->Connect()) {
    if (!stop.stop_requested()) {
      spdlog::info("No connection to {}:{}: {}", options.serverIp, options.serverPort, error.message());
    }
    return std::nullopt;
  }
  return Exchange(std::move(socket));
}

bool Exchange::SendMsg(std::string_view message) {
  // The temporary string of frames lives until the end of this statement, and Write does not
  // return while an operation still points into it.
  const asio::error_code error = socket_->Write(ToFrames(message));
  if (error) socket_->LogLoss(error);
  return !error;
}

std::optional<ServerReply> Exchange::ReceiveMsg() {
  FrameReader frames(kMaxReplyBytes);
  ReplyAssembler assembler;
  while (!frames.Broken()) {
    if (const asio::error_code error = socket_->ReadInto(frames)) {
      socket_->LogLoss(error);
      return std::nullopt;
    }
    // Whole frames are used up before Broken is looked at again, so a reply that closes ahead of a
    // bad length is still returned.
    while (const auto frame = frames.Next()) {
      if (auto reply = assembler.Apply(*frame)) return reply;
    }
  }
  socket_->LogLoss(asio::error::message_size);
  return std::nullopt;
}

}  // namespace lantern::net
