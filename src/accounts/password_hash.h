#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace accounts {

// Passwords are kept only as Argon2id hashes in the encoded form
// "$argon2id$v=19$m=...,t=...,p=1$salt$hash", which carries its own salt and
// cost, so a hash made under an older cost still verifies. The password
// itself is never stored, logged or kept longer than the call that needs it.

// How much work one hash costs: the operations and the memory in bytes.
struct HashCost {
    unsigned long long operations;
    std::size_t memoryBytes;
};
// What a login costs by default: libsodium's cost for interactive use.
HashCost InteractiveCost();
// The least libsodium accepts: for tests and benchmarks that hash many times,
// never for stored accounts.
HashCost LeastCost();

inline constexpr int kMinPasswordLength = 8;
inline constexpr int kMaxPasswordLength = 1024;

// Why a password may not be used; empty when it may.
QString PasswordProblem(const QByteArray& password);

// The encoded hash of a password with a fresh random salt; nothing when the
// library cannot be started or the memory is not there.
std::optional<QString> HashPassword(const QByteArray& password, const HashCost& cost = InteractiveCost());

// Whether the password is the one the hash was made of. A hash that is not
// an Argon2id hash never verifies.
bool VerifyPassword(const QString& encodedHash, const QByteArray& password);

// Spends the time of one verification without a hash to check against, so a
// login for a name that is not there takes as long as a wrong password.
void SpendVerification();

// Overwrites a buffer that held a password.
void Wipe(QByteArray& secret);

}  // namespace accounts
