#pragma once
// One node of the replace engine: an element whose pointings are re-pointed to a replacing element (given by
// its path), through the replace interfaces the element's users answer.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Visualization/QORPathElement.h"

class QORMcoReplaceObject : public QORBaseUnknown {
 public:
  /// The status of `GetReplaceStatus`.
  enum Status { NotRun = -1, NotReplaced = 0, Replaced = 1 };

  /// A node on the element to replace, through the users' interfaces `first` and `second` (may be null);
  /// `path` is the element's own path, or null.
  QORMcoReplaceObject(const QORBaseUnknown_var& element, const QORIID* first, const QORIID* second,
                      const QORPathElement* path);

  /// 1, 2 or 3 (3 with a replacing path).
  void SetPartialReplace(int level);
  void SetCycleDetection(int level);
  /// 1 replaces without updating the replacing feature first; set on the direct children too.
  void SetReplaceMode(int mode);
  /// The path of the replacing element (empty to replace by nothing); `rebuild` 1 rebuilds the children.
  void SetForReplacePath(const QORPathElement* path, int rebuild);
  void SetAllowReplaceByNul(int allow, int onDescendants);
  /// Only the pointings that belong to these features are re-pointed.
  void KeepPointingsBelongingTo(const QORListValQORBaseUnknown_var& features, int flag);
  /// The element up to which pointings are re-pointed; on the children too with `recursive`. Answers 0.
  int SetLimit(const QORBaseUnknown_var& limit, int recursive);
  /// Runs the replace of the element (and of its children with `recursive`): 1 when the element was replaced.
  int DoReplace(int recursive);
  /// `Status` of the element, or with `withChildren` of the element and its children.
  int GetReplaceStatus(int withChildren);
  /// Re-points the pointings that the replace left wrong: their number, 0 when none.
  int BreakPointingBadLink();

 private:
  QORBaseUnknown_var element_;
};
using QORMcoReplaceObject_var = QORHandle<QORMcoReplaceObject>;
