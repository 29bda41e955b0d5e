#pragma once
// The parameters that a feature publishes, kept in the feature itself so that they go to disk and come back
// with it. Three lists of texts, item for item: the names, the type names and the values. A published
// parameter reads and writes its item; the same parameter object answers for a name as long as the feature
// lives. Two more lists name those of them that are hidden and those that a user made as new literals.
//
//   QORKnqPublishedParms::Publish(pad, factory->CreateLength(L"Offset", 5));
//   for (const auto& parameter : QORKnqPublishedParms::List(pad)) ...

#include "Host/Knowledge/QORIKnqParm.h"

class QORKnqPublishedParms {
 public:
  QORKnqPublishedParms() = delete;

  /// The attributes that hold the three lists.
  static constexpr const char* kNames = "_KnqPublishedNames";
  static constexpr const char* kTypes = "_KnqPublishedTypes";
  static constexpr const char* kValues = "_KnqPublishedValues";
  /// The names of the published parameters kept out of the specification tree; a feature that hides none
  /// has no such list.
  static constexpr const char* kHidden = "_KnqPublishedHidden";
  /// The names of the published parameters that were made as new literals, so that they are new literals
  /// again when the document is opened. A document saved before this list was kept has none: its parameters
  /// come back as no new literals.
  static constexpr const char* kLiterals = "_KnqPublishedLiterals";

  /// The published parameters, in the order they were published.
  static QORListValQORBaseUnknown_var List(QORBaseUnknown* feature);
  /// Makes a parameter one of the feature's: its value is kept in the feature from now on, and the feature
  /// becomes its owner (a parameter published elsewhere leaves that publisher). S_FALSE when the feature
  /// publishes it already; E_INVALIDARG for no feature or parameter, or when the feature publishes another
  /// parameter of that name.
  static HRESULT Publish(QORBaseUnknown* feature, const QORIKnqParm_var& parameter);
  /// Takes a parameter back: it keeps its value in itself and has no owner. S_FALSE when the feature does
  /// not publish it.
  static HRESULT Withdraw(QORBaseUnknown* feature, const QORIKnqParm_var& parameter);
};
