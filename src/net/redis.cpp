/*
 * Sends each command through `Send`, which blocks for the answer and turns a lost connection or an
 * error answer into a `RedisError`; the public calls differ in what they take from the answer. A
 * transaction brackets `Run` calls between MULTI and EXEC on the same connection, and its `redis_`
 * pointer tells the destructor whether a DISCARD is still due.
 */
#include "net/redis.h"

#include <hiredis/hiredis.h>

#include <csignal>
#include <utility>

#include "net/frames.h"

namespace lantern::net {
namespace {

using Answer = std::unique_ptr<redisReply, void (*)(void*)>;

// hiredis writes to its socket in a way that raises SIGPIPE when the store has gone. While this lives, the calling
// thread gets an error instead, and the rest of the program keeps its own handling of the signal.
class PipeSignalGuard {
 public:
  PipeSignalGuard() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
  }
  ~PipeSignalGuard() {
    // A SIGPIPE raised while blocked stays pending and would strike as soon as the old mask
    // returns, so it is taken first. The zero timeout avoids waiting when there is none.
    const timespec noWait{};
    sigtimedwait(&pipe_, nullptr, &noWait);
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }

 private:
  sigset_t pipe_{};
  sigset_t before_{};
};

timeval ToTimeval(std::chrono::microseconds time) {
  return {.tv_sec = time.count() / std::micro::den, .tv_usec = time.count() % std::micro::den};
}

redisContext* Connect(const std::string& address, timeval timeout) {
  // The last colon counts, and a number must follow it: `localhost:6379` is a host and port, while
  // `/run/a:b` is taken whole as a socket path.
  const std::size_t colon = address.rfind(':');
  const auto port = colon == std::string::npos ? std::nullopt : ParseInt(std::string_view(address).substr(colon + 1));
  return port ? redisConnectWithTimeout(address.substr(0, colon).c_str(), *port, timeout)
              : redisConnectUnixWithTimeout(address.c_str(), timeout);
}

std::string TextOf(const redisReply& answer) { return answer.str ? std::string(answer.str, answer.len) : ""; }

Answer Send(redisContext& context, Redis::Command command) {
  std::vector<const char*> words;
  std::vector<std::size_t> sizes;
  for (std::string_view word : command) {
    // An empty view may have a null pointer, so a valid empty text is passed instead. The sizes
    // sent along let words contain zero bytes.
    words.push_back(word.empty() ? "" : word.data());
    sizes.push_back(word.size());
  }
  const PipeSignalGuard guard;
  void* raw = redisCommandArgv(&context, static_cast<int>(words.size()), words.data(), sizes.data());
  Answer answer(static_cast<redisReply*>(raw), freeReplyObject);
  if (!answer) throw RedisError(std::string("lost the connection to Redis: ") + context.errstr);
  if (answer->type == REDIS_REPLY_ERROR) throw RedisError("Redis answered: " + TextOf(*answer));
  return answer;
}

}  // namespace

Redis::Redis(const std::string& address, std::chrono::milliseconds timeout)
    : context_(Connect(address, ToTimeval(timeout)), redisFree) {
  if (!context_) throw std::bad_alloc();
  // The timeout given to `Connect` covers connecting; this sets it for later reads and writes.
  if (context_->err || redisSetTimeout(context_.get(), ToTimeval(timeout)) != REDIS_OK) {
    throw RedisError("cannot reach Redis at " + address + ": " + context_->errstr);
  }
}

void Redis::Run(Command command) { Send(*context_, command); }

std::optional<std::string> Redis::Text(Command command) {
  const Answer answer = Send(*context_, command);
  if (answer->type == REDIS_REPLY_NIL) return std::nullopt;
  return TextOf(*answer);
}

std::optional<long long> Redis::Number(Command command) {
  const Answer answer = Send(*context_, command);
  if (answer->type == REDIS_REPLY_NIL) return std::nullopt;
  return answer->integer;
}

std::vector<std::string> Redis::List(Command command) {
  const Answer answer = Send(*context_, command);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < answer->elements; ++i) texts.push_back(TextOf(*answer->element[i]));
  return texts;
}

// If MULTI fails the constructor throws, so the destructor does not run and no DISCARD is sent.
Redis::Transaction::Transaction(Redis& redis) : redis_(&redis) { redis.Run({"MULTI"}); }

Redis::Transaction::~Transaction() {
  if (!redis_) return;
  try {
    redis_->Run({"DISCARD"});
  } catch (const RedisError&) {
    // A lost connection has dropped the queue already.
  }
}

void Redis::Transaction::Commit() {
  // Cleared before EXEC is sent, so that no DISCARD follows even if `Send` throws. `Commit` may
  // therefore be called only once.
  Redis& redis = *std::exchange(redis_, nullptr);
  const Answer answer = Send(*redis.context_, {"EXEC"});
  // EXEC succeeds as a whole even when single commands fail, so their errors must be looked for
  // among the elements.
  for (std::size_t i = 0; i < answer->elements; ++i) {
    if (answer->element[i]->type == REDIS_REPLY_ERROR)
      throw RedisError("Redis answered: " + TextOf(*answer->element[i]));
  }
}

}  // namespace lantern::net
