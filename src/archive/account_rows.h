#pragma once
// The rows of the tool's accounts and of the electronic signatures, as the
// archive keeps them. What an account may do and how a login is judged is
// src/accounts; the archive stores, and verifies that each signature is
// still what its entry in the hash chain says.
#include "audit.h"

#include <QString>
#include <QVector>
#include <QtGlobal>
#include <optional>

namespace archive {

struct AccountRow {
    QString name;
    QString fullName;
    QString role;          // "operator", "reviewer", "administrator"
    QString passwordHash;  // encoded Argon2id; never the password
    bool disabled = false;
    int failures = 0;
    qint64 lockedUntilMs = 0;
    qint64 createdMs = 0;
    bool operator==(const AccountRow&) const = default;
};

struct SignatureRow {
    qint64 id = 0;     // given by the archive
    qint64 audit = 0;  // its audit entry, a link of the hash chain; given by the archive
    qint64 atMs = 0;
    QString account;
    QString fullName;
    QString meaning;         // "reviewed", "approved", "responsible"
    QString documentKind;    // "report", "alarm"
    QString document;        // the report's file, the alarm entry
    std::optional<qint64> documentEntry;  // the document's own audit entry (the report's export)
    QString documentDigest;  // SHA-256 of the report's bytes (hex)
    QString chainHead;       // the chain's head digest just before the signature (hex); given by the archive
    bool operator==(const SignatureRow&) const = default;
};

// The audit entry that carries a signature into the hash chain: the same
// fields in its words, so the chain covers each of them.
AuditEntry SignatureEntry(const SignatureRow& row, const QString& source);

// What is wrong with one signature; empty when it holds.
struct SignatureFinding {
    qint64 signature = 0;
    QString text;
};

}  // namespace archive
