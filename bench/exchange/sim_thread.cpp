#include "sim_thread.h"

#include "logger_model.h"
#include "pty_server.h"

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
