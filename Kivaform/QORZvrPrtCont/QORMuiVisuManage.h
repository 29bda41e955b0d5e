#pragma once
// The process-wide visualization mode of the modeler: 2 while graphic properties are not synchronised (the
// part's model events then keep attribute notifications until the mode changes). One object, made on the
// first request and kept until the process ends.

class QORMuiVisuManage {
 public:
  enum VisuMode : int { Synchronized = 1, NotSynchronized = 2 };

  /// The process-wide object, made with mode 1 on the first call.
  static QORMuiVisuManage* GetIt();
  /// Sets the mode of the process-wide object; nothing before it was made.
  static void SetVisuMode(VisuMode mode);

 protected:
  QORMuiVisuManage() = default;
  int mode_ = Synchronized;
};

/// The same object, as the modeler reads and writes it.
class QORMuiVisuManageInternal : public QORMuiVisuManage {
 public:
  QORMuiVisuManageInternal() = default;
  QORMuiVisuManageInternal(const QORMuiVisuManageInternal&) = delete;
  QORMuiVisuManageInternal& operator=(const QORMuiVisuManageInternal& other) {
    mode_ = other.mode_;
    return *this;
  }

  static QORMuiVisuManageInternal* GetIt();
  void SetVisuMode(int mode) { mode_ = mode; }
  int GetVisuMode() const { return mode_; }
};
