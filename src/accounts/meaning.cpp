/*
 * Turns a signature's meaning into its stored word or its printed text, and a word back into its
 * meaning; the reverse lookup compares against MeaningWord, so each stored spelling stands in one
 * place.
 */
#include "meaning.h"

namespace accounts {

QString MeaningWord(Meaning meaning)
{
    switch (meaning) {
    case Meaning::Reviewed: return QStringLiteral("reviewed");
    case Meaning::Approved: return QStringLiteral("approved");
    case Meaning::Responsible: return QStringLiteral("responsible");
    }
    return {};
}

std::optional<Meaning> MeaningOfWord(const QString& word)
{
    for (Meaning m : {Meaning::Reviewed, Meaning::Approved, Meaning::Responsible})
        if (word == MeaningWord(m))
            return m;
    return std::nullopt;
}

QStringList MeaningWords()
{
    return {MeaningWord(Meaning::Reviewed), MeaningWord(Meaning::Approved), MeaningWord(Meaning::Responsible)};
}

QString MeaningText(Meaning meaning)
{
    return meaning == Meaning::Responsible ? QStringLiteral("responsible for the action") : MeaningWord(meaning);
}

QString MeaningTextOfWord(const QString& word)
{
    const auto m = MeaningOfWord(word);
    // A word outside the fixed list comes back unchanged, so it can still be printed.
    return m ? MeaningText(*m) : word;
}

}  // namespace accounts
