#pragma once

#include <chrono>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct redisContext;

namespace lantern::net {

// The store cannot be reached, or has refused a command.
class RedisError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A blocking connection to a Redis store, on its default database. Commands are named by the kind of answer they
// have. Every failure, also that of connecting, is a `RedisError`.
class Redis {
 public:
  using Command = std::initializer_list<std::string_view>;
  static constexpr std::chrono::milliseconds kDefaultTimeout{3000};

  // `address` is "HOST:PORT" or the path of a Unix socket.
  explicit Redis(const std::string& address, std::chrono::milliseconds timeout = kDefaultTimeout);

  void Run(Command command);
  // These two give nothing for a nil answer.
  std::optional<std::string> Text(Command command);
  std::optional<long long> Number(Command command);
  std::vector<std::string> List(Command command);

  // While one lives, the store only queues what `Run` sends, and carries it all out at `Commit`: every command or, when
  // the connection fails before, none. Leaving without `Commit` drops the queue. The other calls cannot be queued.
  class Transaction {
   public:
    explicit Transaction(Redis& redis);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Throws when the store refuses any of the commands; those it did not refuse have been carried out.
    void Commit();

   private:
    Redis* redis_;  // null once committed
  };

 private:
  std::unique_ptr<redisContext, void (*)(redisContext*)> context_;
};

}  // namespace lantern::net
