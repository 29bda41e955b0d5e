#pragma once
// The lists of one removal: the features asked for, their children and the parents that only they use.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// Keeps what a removal takes: the features given, and on request all their children (with the further
/// descendants that the analysis meets, kept apart and not removed) and their parents that no other
/// feature uses. Each list is made on first use and dropped by Reset.
class QORZvrRemoveObject : public QORBaseUnknown {
  QOR_CLASS(QORZvrRemoveObject);

 public:
  ~QORZvrRemoveObject() override;

  /// The features of the list, a non-feature as an empty entry, each once; nothing for a null list.
  void SetListToRemove(const QORListValQORBaseUnknown_var* objects);
  /// Lists all children of the objects: S_OK, or E_FAIL (both lists emptied) without objects or when the
  /// analysis fails.
  HRESULT AllowRemoveChildren();
  /// Lists the objects and their parents that no other feature uses, less those that refuse to go with the
  /// objects: S_OK, or E_FAIL (the list emptied) without objects or when the analysis fails.
  HRESULT AllowRemoveParents();
  /// The objects, then the children, then the parents, each once; null when no objects were given.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetListToRemove() const;
  void Reset();

 private:
  using List = std::unique_ptr<QORListValQORBaseUnknown_var>;
  static QORListValQORBaseUnknown_var& Fresh(List& list);

  List objects_;
  List children_;
  List otherDescendants_;
  List parents_;
};
using QORZvrRemoveObject_var = QORHandle<QORZvrRemoveObject>;
