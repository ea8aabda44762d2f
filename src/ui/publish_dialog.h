#pragma once
#include "publish/settings.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace publish {
class PollPublishing;
}

namespace ui {

// "MQTT 发布设置": the cyclic poll's publish setting, as mqtt.set keeps it.
// The password is never typed here: the dialog names the file that holds it.
// OK checks and saves; a setting that cannot be used is said plainly and the
// dialog stays open with what was typed.
class PublishDialog : public QDialog {
    Q_OBJECT
public:
    PublishDialog(publish::PollPublishing& publishing, QWidget* parent = nullptr);

    // The settings as the fields hold them, or why they cannot be.
    std::optional<publish::PublishSettings> typed(QString& problem) const;
    void accept() override;

private:
    publish::PollPublishing& publishing_;
    QCheckBox* enabled_;
    QLineEdit* host_;
    QLineEdit* port_;
    QCheckBox* tls_;
    QLineEdit* caFile_;
    QLineEdit* user_;
    QLineEdit* passwordFile_;
    QComboBox* qos_;
    QLineEdit* prefix_;
    QLineEdit* site_;
    QLineEdit* queue_;
    QLabel* problem_;
};

}  // namespace ui
