#pragma once
#include "bus/outcome.h"

#include <QString>
#include <QStringList>

namespace records {

// Reads that did not come back right, told to the operator at the end.
class ReadFaults {
public:
    // A read that stayed wrong or got no reply; label names the block or
    // record ("地址 200", "第 3 条").
    void note(const bus::StepFault& fault, const QString& label);
    // A file of the program folder that did not take a line (the first reason is kept).
    void noteFile(const QString& fileName, const QString& error);
    bool isEmpty() const { return bad_.isEmpty() && silent_.isEmpty() && files_.isEmpty(); }
    void clear();
    // The sentences for the operator, empty when all went well.
    QStringList describe() const;

private:
    QStringList bad_;
    QStringList silent_;
    QStringList files_;       // file names, in the order they failed
    QStringList fileErrors_;  // the first reason for each
};

}  // namespace records
