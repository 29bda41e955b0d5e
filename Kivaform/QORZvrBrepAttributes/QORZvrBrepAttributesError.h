#pragma once
// The refusals of the colour and attribute services that a user must be shown: a synchronisation that
// cannot run because a feature is inactive, and a removal that the source of a linked import forbids. The
// error is made, then handed to QORError::GetReturn; it is never thrown. Its texts are in the catalog of
// its own name.

#include "Host/Runtime/QORError.h"

class QORZvrBrepAttributesError : public QORError {
  QOR_CLASS(QORZvrBrepAttributesError);

 public:
  /// The catalog of the texts, the class's own name.
  static constexpr const char* kCatalog = "QORZvrBrepAttributesError";
  /// The import to synchronise is inactive.
  static constexpr const char* kInactiveImport = "AttributesERR_1001";
  /// The import's source is inactive, or it has no result and all its children are inactive.
  static constexpr const char* kInactiveSource = "AttributesERR_1002";
  /// The import's source has neither a result nor children.
  static constexpr const char* kEmptySource = "AttributesERR_1003";
  /// An attribute to remove lives on the naming nodes of an import with link.
  static constexpr const char* kLinkedAttributes = "AttributesERR_1011";
  /// A colour or opacity to remove lives on the naming nodes of an import with link.
  static constexpr const char* kLinkedColours = "AttributesERR_1012";

  QORZvrBrepAttributesError() = default;
  QORZvrBrepAttributesError(const char* key, const char* catalog) : QORError(0, key, catalog) {}
  QORZvrBrepAttributesError(const QORZvrBrepAttributesError& other) = default;

  QORError_var CloneSelf() const override;
  /// No rows of its own: every text comes from the catalog.
  void GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const override;

  /// An error of the key in the class's catalog.
  static QORHandle<QORZvrBrepAttributesError> Make(const char* key);
  /// Hands the error to the host's error return with severity 2 and the source position.
  static HRESULT Report(const QORHandle<QORZvrBrepAttributesError>& error, const char* file, int line);
};
using QORZvrBrepAttributesError_var = QORHandle<QORZvrBrepAttributesError>;
