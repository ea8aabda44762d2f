#include "sim_thread.h"

#include "logger_model.h"
#include "pty_server.h"

#include "bus/crc.h"

namespace {

// Answers the address read (0x25 to station 250) while the simulated logger
// cannot yet, so the bench can time a reply of unknown length.
class AddressReadStandIn final : public sim::Feature {
public:
    std::optional<QByteArray> handle(sim::LoggerModel& model, const QByteArray& request, qint64) override
    {
        if (quint8(request[0]) != 0xFA || quint8(request[1]) != 0x25)
            return std::nullopt;
        QByteArray reply(6, '\0');
        reply[0] = char(model.station);
        reply[1] = char(0x25);
        reply[2] = char(0x02);
        reply[5] = char(model.station);  // the address, in byte 5
        return bus::WithCrc(reply);
    }
};

}  // namespace

bool AddressReadStandInNeeded() { return !sim::MakeDeviceSettings(); }

SimThread::SimThread(QString folder, int portNumber, int baud, int responseMs)
    : folder_(std::move(folder)), portNumber_(portNumber), baud_(baud), responseMs_(responseMs)
{
}

SimThread::~SimThread()
{
    quit();
    wait();
}

bool SimThread::serve()
{
    start();
    ready_.acquire();
    return ok_;
}

void SimThread::run()
{
    sim::LoggerModel model;
    sim::InstallStandardFeatures(model);
    if (AddressReadStandInNeeded())
        model.addFeature(std::make_unique<AddressReadStandIn>());
    model.setReg(161, 64);     // parameter 11: points in use
    model.setReg(138, 20000);  // records held
    sim::PtyServer server(model);
    server.wireTime = true;
    server.baud = baud_;
    server.responseMs = responseMs_;
    ok_ = server.start();
    if (!ok_)
        error_ = server.errorString();
    else if (!(ok_ = server.linkAs(folder_, portNumber_)))
        error_ = QStringLiteral("cannot link the port in ") + folder_;
    ready_.release();
    if (ok_)
        exec();
}
