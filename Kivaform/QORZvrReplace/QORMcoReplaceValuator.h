#pragma once
// Hands a prepared replace object over to the application's interactive replace command.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"

class QORCommand;

class QORMcoReplaceValuator : public QORBaseUnknown {
 public:
  QORMcoReplaceValuator() = default;
  QORMcoReplaceValuator(const QORMcoReplaceValuator&) = delete;
  QORMcoReplaceValuator& operator=(const QORMcoReplaceValuator&) = delete;

  void SetReplaceObject(QORMcoReplaceObject* replace) { replace_ = QORMcoReplaceObject_var(replace); }
  /// The values below are the command's; the valuator only passes them.
  void SetArgument(std::uint32_t argument) { argument_ = argument; }
  void SetFatherCommand(QORCommand* father) { father_ = father; }
  void SetDoReplace(int doReplace) { doReplace_ = doReplace; }
  void SetDoUpdate(int doUpdate) { doUpdate_ = doUpdate; }
  void SetPCStepMode(int stepMode) { stepMode_ = stepMode; }
  /// Runs the command on the replace object; nothing without one, or when the command cannot be made.
  void Run();

 private:
  QORMcoReplaceObject_var replace_;
  std::uint32_t argument_ = 0;
  QORCommand* father_ = nullptr;  // kept for the command's caller, not passed on
  int doReplace_ = 1;
  int doUpdate_ = 1;
  int stepMode_ = 0;
};
