#pragma once

class QGroupBox;
class QWidget;

namespace ui {

class FormLogic;

// One builder a page or panel; each binds its controls to the operations.
QWidget* BuildLivePage(FormLogic& form);      // "实时采集"
QWidget* BuildRecordsPage(FormLogic& form);   // "记录操作"
QWidget* BuildDevicePage(FormLogic& form);    // "设备设置"
QWidget* BuildPointsPage(FormLogic& form);    // "测点设置"
QWidget* BuildAnalysisPage(FormLogic& form);  // "数据分析"
QGroupBox* BuildFrame1(FormLogic& form);      // "命令状态"
QGroupBox* BuildFrame11(FormLogic& form);     // "数据实时采集操作"
QWidget* BuildPointCountRow(FormLogic& form); // "实际使用测点总数"
QWidget* BuildPointGrid(FormLogic& form);     // Picture3_0

}  // namespace ui
