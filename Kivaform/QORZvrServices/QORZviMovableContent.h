#pragma once
// One group of features that moves or is inserted together.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/TreeEditing/QORZviDestination.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"

/// The features of one group, in model order once validated, the content it is nested in (its direct
/// parent), a reference parent kept for the caller, and the destination the group goes to. Parents are held
/// as deep copies: changing a parent content later does not change a content that copied it.
class QORZviMovableContent : public QORBaseUnknown {
  QOR_CLASS(QORZviMovableContent);

 public:
  QORZviMovableContent() = default;
  /// The parent first, then a copy of the reference parent, then the features, then the destination.
  QORZviMovableContent(const QORListValQORBaseUnknown_var& features, const QORZviMovableContent* directParent,
                       const QORZviMovableContent* referenceParent, const QORZviDestination* destination);
  QORZviMovableContent(const QORZviMovableContent& other);
  QORZviMovableContent& operator=(const QORZviMovableContent& other);
  ~QORZviMovableContent() override;

  /// S_OK when features in the model were accepted (in model order), S_FALSE when features not yet placed
  /// were, E_FAIL when refused: nothing changes then.
  HRESULT AddToMovableList(const QORListValQORBaseUnknown_var& features);
  HRESULT SetMovableList(const QORListValQORBaseUnknown_var& features);
  HRESULT GetMovableList(QORListValQORBaseUnknown_var& features) const;

  /// Spec objects with a father go to `aggregated`, the rest to `unaggregated`: S_OK when all are
  /// aggregated, S_FALSE when none is, E_FAIL for an empty, mixed or null-holding list.
  static HRESULT CheckAggregation(const QORListValQORBaseUnknown_var& features,
                                  QORListValQORBaseUnknown_var& aggregated, QORListValQORBaseUnknown_var& unaggregated);
  /// The features in model order and their common father; 1 when they were given out of that order,
  /// E_FAIL when they are no consecutive children of one father.
  static HRESULT CheckConsecutivity(const QORListValQORBaseUnknown_var& features, QORListValQORBaseUnknown_var& ordered,
                                    QORISpecObject_var& father);

  /// S_OK and a copy of the parent kept when the group lies in the parent's first feature; S_OK and no
  /// parent when it does not; S_FALSE with a copy kept for an empty group or one not yet placed; E_FAIL for
  /// a mixed group.
  HRESULT SetDirectParent(const QORZviMovableContent* parent);
  /// The direct parent when the group lies in it, else null.
  HRESULT GetDirectParent(const QORZviMovableContent*& parent) const;
  HRESULT SetReferenceParent(const QORZviMovableContent* parent);
  HRESULT GetReferenceParent(const QORZviMovableContent*& parent) const;

  HRESULT GetDestination(QORZviDestination& destination) const;
  HRESULT SetDestination(const QORZviDestination& destination);
  HRESULT CreateCompatibleDestination(QORZviDestination& destination) const;

 private:
  /// S_OK when the direct parent's first feature is `father`.
  HRESULT CheckDirectParent(const QORISpecObject_var& father) const;
  static std::unique_ptr<QORZviMovableContent> CopyOf(const QORZviMovableContent* content);
  /// The first feature of the content, null when there is none.
  static QORBaseUnknown_var FirstOf(const QORZviMovableContent* content);

  QORListValQORBaseUnknown_var features_;
  bool directParentValid_ = false;
  std::unique_ptr<QORZviMovableContent> directParent_;
  std::unique_ptr<QORZviMovableContent> referenceParent_;
  QORZviDestination destination_;
};
using QORZviMovableContent_var = QORHandle<QORZviMovableContent>;
