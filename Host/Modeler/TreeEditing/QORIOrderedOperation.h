#pragma once
// The edition of the ordered content of a body or a geometrical set: where a group of features may go,
// the insertion of features with the re-plug of the shape chain around them, the consecutivity check of a
// group and its move inside the body.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIOrderedOperation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIOrderedOperation);

 public:
  /// Where a moved group goes against the target of `Move` and `Insert`.
  enum Position : int { AfterTarget = 0, HeadOfContainer = 1, TailOfContainer = 2 };

  /// Has nothing to prepare: E_NOTIMPL.
  virtual HRESULT Init() = 0;
  /// Appends the features after which (or, for a tool under the part, into which) the group may be placed:
  /// S_OK with at least one, S_FALSE with none, E_INVALIDARG without objects or on what is no tool.
  virtual HRESULT GetAuthorizedTargets(const QORListValQORBaseUnknown_var& objects,
                                       QORListValQORBaseUnknown_var& targets) = 0;
  /// Puts the objects into the body against the target when `aggregate` is set and re-plugs the shape chain
  /// around them unless `replugMode` points to 1; texts of the replaces that failed go to `messages`.
  virtual HRESULT Insert(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& target,
                         QORListValQORUnicodeString& messages, unsigned char inWork, int* replugMode,
                         unsigned char aggregate, int* position, unsigned char replace) = 0;
  /// E_FAIL with a message when the objects do not follow each other in the body; E_NOTIMPL when they do.
  /// The target is not read.
  virtual HRESULT CheckObjects(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& target,
                               QORListValQORUnicodeString& messages) = 0;
  /// Moves the group after the target, or to the head or the tail of a container, and re-plugs the inputs
  /// around its old and new places: S_OK, 1 when a replace was refused, E_FAIL, E_INVALIDARG.
  virtual HRESULT Move(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& target,
                       QORListValQORUnicodeString& messages, int* position, unsigned char inWork) = 0;
};
using QORIOrderedOperation_var = QORHandle<QORIOrderedOperation>;
