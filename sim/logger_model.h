#pragma once
#include <QByteArray>
#include <QList>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

namespace sim {

// What can go wrong with one reply.
struct Faults {
    int delayMs = 0;          // on top of the response time
    int strayBytes = 0;       // stray bytes before the reply
    bool badCrc = false;      // last CRC byte flipped
    bool noReply = false;
    int exceptionCode = 0;    // answer with an exception reply instead
    int truncateBy = 0;       // bytes missing at the end
    bool randomBytes = false; // noise of the reply's length instead of the reply
    bool operator==(const Faults&) const = default;
};

class LoggerModel;

// How the measured values move from one read of the poll registers to the next.
enum class LiveValueKind {
    Curve,      // a slow curve a point, one period in ten minutes
    Still,      // the curve's values at power-on, for ever
    EveryRead,  // every point, the one without a sensor too, changes at every read
    Held,       // what the test put into the registers, left as it is
};

// One group of the device's functions. The model asks each feature in turn.
class Feature {
public:
    virtual ~Feature() = default;
    // Once, when the feature is added: the device's power-on state.
    virtual void install(LoggerModel&) {}
    // A whole request of a function the core does not know (0x22, 0x25, 4 ...),
    // already checked for its CRC; nullopt when the feature does not take it.
    // An empty reply means the device stays silent.
    virtual std::optional<QByteArray> handle(LoggerModel&, const QByteArray&, qint64) { return std::nullopt; }
    // Before registers addr..addr+count-1 are read (to refresh live values).
    virtual void beforeRead(LoggerModel&, int /*addr*/, int /*count*/, qint64 /*nowMs*/) {}
    virtual void afterWriteRegister(LoggerModel&, int /*addr*/, quint16 /*value*/, qint64 /*nowMs*/) {}
    virtual void afterWriteCoil(LoggerModel&, int /*addr*/, bool /*on*/, qint64 /*nowMs*/) {}
};

// The logger as seen over the bus: one file of 65536 holding registers,
// coils, its station address and the features installed. Requests with a
// bad CRC or for another station get no reply; station 0 is obeyed silently.
class LoggerModel {
public:
    LoggerModel();

    quint8 station = 2;
    LiveValueKind liveValues = LiveValueKind::Curve;
    Faults faults;                  // applied to every reply
    QList<Faults> nextFaults;       // applied to the next replies, one each, before `faults`
    // Picks the faults for a request; runs before nextFaults and faults.
    std::function<std::optional<Faults>(const QByteArray& request)> faultFor;

    quint16 reg(int addr) const { return registers_[addr & 0xFFFF]; }
    void setReg(int addr, quint16 value) { registers_[addr & 0xFFFF] = value; }
    bool coil(int addr) const { return coils_[addr & 0xFFFF]; }
    void setCoil(int addr, bool on) { coils_[addr & 0xFFFF] = on; }

    void addFeature(std::unique_ptr<Feature> feature);
    template <class T>
    T* feature() const
    {
        for (const auto& f : features_)
            if (auto* t = dynamic_cast<T*>(f.get()))
                return t;
        return nullptr;
    }

    // The reply to one request, with the faults chosen for it; empty: silence.
    // delayMs receives the fault delay.
    QByteArray handle(const QByteArray& request, qint64 nowMs, int* delayMs = nullptr);
    // The reply without faults.
    QByteArray answer(const QByteArray& request, qint64 nowMs);

    // Helpers for features.
    static QByteArray ReadReply(quint8 station, quint8 function, const QVector<quint16>& values);
    static QByteArray ExceptionReply(quint8 station, quint8 function, quint8 code);

private:
    QByteArray applyFaults(QByteArray reply, const Faults& f) const;

    QVector<quint16> registers_;
    QVector<bool> coils_;
    std::vector<std::unique_ptr<Feature>> features_;
};

// Length of the request at the front of buf when it can be told from its
// function code (and byte count), or 0 when more bytes are needed, or -1
// when the function is unknown.
int RequestLength(const QByteArray& buf);

// The features of the device, each in its own file.
std::unique_ptr<Feature> MakeLiveValues();
std::unique_ptr<Feature> MakeDeviceSettings();  // clock, address, schedule, parameters
std::unique_ptr<Feature> MakeRecordMemory();
std::unique_ptr<Feature> MakeSerialTables();
// Installs all of them: the logger as the demo and the tests meet it.
void InstallStandardFeatures(LoggerModel& model);

}  // namespace sim
