#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace accounts {

// What a signature means, chosen from a fixed list and printed with it.
enum class Meaning { Reviewed, Approved, Responsible };

// "reviewed", "approved", "responsible": stored, typed on the command line.
QString MeaningWord(Meaning meaning);
std::optional<Meaning> MeaningOfWord(const QString& word);
QStringList MeaningWords();
// "reviewed", "approved", "responsible for the action": printed with the signature.
QString MeaningText(Meaning meaning);
QString MeaningTextOfWord(const QString& word);

}  // namespace accounts
