#pragma once
#include "exit_code.h"

#include <QString>
#include <optional>
#include <utility>

namespace cli {

// Why a run stops before or instead of doing its work: the exit code and
// the sentence for stderr.
struct Refusal {
    ExitCode code = ExitCode::Usage;
    QString message;
};

inline Refusal UsageError(QString message) { return {ExitCode::Usage, std::move(message)}; }

// A value, or the refusal that stands in its place.
template <class T>
class Checked {
public:
    Checked(T value) : value_(std::move(value)) {}
    Checked(Refusal refusal) : refusal_(std::move(refusal)) {}

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return &*value_; }
    const Refusal& refusal() const { return refusal_; }

private:
    std::optional<T> value_;
    Refusal refusal_;
};

}  // namespace cli
