#pragma once
// The modeler's error classes. Each is a modeler error (or, for two of them, a plain host error) with
// its message key in the catalog "KivoError" and a default message table: the row of id 0x20001 is
// the plain message, the row of 0x20002 the one shown once the error has message parameters.
//
// Raise them through QORMfRaise.h, which announces each raise to the hook before it throws. The two
// errors that keep a body, QORMfErrBRepUpdate and QORMfErrUnresolveBRep, are in QORMfErrBRep.h.
//
//   QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, __FILE__, __LINE__, L"body");

#include <cstdint>
#include <span>

#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/Errors/QORMfError.h"
#include "Host/Modeler/Errors/QORMfErrorKeys.h"

/// Error ids: they select the row of a default message table, and callers tell import errors apart
/// by them.
struct QORMfErrorId {
  static constexpr std::uint32_t Plain = 0x20001;
  static constexpr std::uint32_t WithParameters = 0x20002;
  /// QORMfErrOutOfRange with real numbers.
  static constexpr std::uint32_t DoubleOutOfRange = 0x20003;
  /// QORMfErrImportCreation: the import leads to a void element.
  static constexpr std::uint32_t ImportVoidElement = 0x20003;
  /// QORMfErrImportCreation: the topology to import is not connex.
  static constexpr std::uint32_t ImportNotConnex = 0x20004;
};

/// The default message rows of an error class.
using QORMfErrorRows = std::span<const QORErrorTableRow>;

/// What the modeler's error classes share: their constructors, their copy and their message rows.
/// `Self` gives its message key (`Self::kKey`) and its rows (`Self::DefaultRows()`); `Base` is the
/// error class it derives from.
template <class Self, class Base>
class QORMfErrorClass : public Base {
 public:
  /// Id 0x20001, the class's key, an empty error string.
  QORMfErrorClass() : Base(QORMfErrorId::Plain, Self::kKey, nlsMfErrCatalog) { this->ResetErrorString(); }
  /// Id 0x20001, the class's key, `text` as error string.
  explicit QORMfErrorClass(const QORUnicodeString& text) : Base(QORMfErrorId::Plain, Self::kKey, nlsMfErrCatalog) {
    this->SetErrorString(text);
  }
  /// Exactly these values, and nothing else.
  explicit QORMfErrorClass(std::uint32_t id) : Base(id, nullptr, nullptr) {}
  QORMfErrorClass(std::uint32_t id, const char* key, const char* catalog) : Base(id, key, catalog) {}

  QORError_var CloneSelf() const override { return QORMake<Self>(static_cast<const Self&>(*this)); }
  void GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const override {
    const QORMfErrorRows table = Self::DefaultRows();
    rowCount = static_cast<int>(table.size());
    rows = table.empty() ? nullptr : table.data();
  }
};

// The classes that differ only in key, base and rows.

/// A condition the code relies on does not hold; the error string is the condition as written.
class QORMfErrAssertFailed : public QORMfErrorClass<QORMfErrAssertFailed, QORMfError> {
  QOR_CLASS(QORMfErrAssertFailed);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrAssertFailed;
  static QORMfErrorRows DefaultRows();
};

/// An import that keeps its link to the imported element could not be made.
class QORMfErrAssociativeImportCreation : public QORMfErrorClass<QORMfErrAssociativeImportCreation, QORMfError> {
  QOR_CLASS(QORMfErrAssociativeImportCreation);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrAssociativeImportCreation;
  static QORMfErrorRows DefaultRows();
};

/// A paste that is refused.
class QORMfErrCCP : public QORMfErrorClass<QORMfErrCCP, QORMfError> {
  QOR_CLASS(QORMfErrCCP);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrCCP;
  static QORMfErrorRows DefaultRows();
  /// Sets the source of the error and returns it.
  QORMfErrCCP* Setup(const char* file, int line) {
    QORError::Setup(file, line);
    return this;
  }
};

/// A model check found this element inconsistent.
class QORMfErrCheckKO : public QORMfErrorClass<QORMfErrCheckKO, QORMfError> {
  QOR_CLASS(QORMfErrCheckKO);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrCheckKO;
  static QORMfErrorRows DefaultRows();
};

/// A model check found the topological journal of a feature invalid.
class QORMfErrCheckJournalTopoKO : public QORMfErrorClass<QORMfErrCheckJournalTopoKO, QORMfErrCheckKO> {
  QOR_CLASS(QORMfErrCheckJournalTopoKO);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrCheckJournalTopoKO;
  static QORMfErrorRows DefaultRows();
};

/// A model check found a feature's body out of step with its naming scope.
class QORMfErrCheckScopeBodyKO : public QORMfErrorClass<QORMfErrCheckScopeBodyKO, QORMfErrCheckKO> {
  QOR_CLASS(QORMfErrCheckScopeBodyKO);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrCheckScopeBodyKO;
  static QORMfErrorRows DefaultRows();
};

/// The geometry is inconsistent or over-constrained.
class QORMfErrCstConfig : public QORMfErrorClass<QORMfErrCstConfig, QORMfError> {
  QOR_CLASS(QORMfErrCstConfig);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrCstConfig;
  static QORMfErrorRows DefaultRows();
};

/// A failed import; its id tells the void element (0x20003) and the topology that is not connex
/// (0x20004) from the plain failure.
class QORMfErrImportCreation : public QORMfErrorClass<QORMfErrImportCreation, QORMfError> {
  QOR_CLASS(QORMfErrImportCreation);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrImportCreation;
  static QORMfErrorRows DefaultRows();
};

/// An operation that the state of the model does not allow.
class QORMfErrImpossibleOperation : public QORMfErrorClass<QORMfErrImpossibleOperation, QORMfError> {
  QOR_CLASS(QORMfErrImpossibleOperation);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrImpossibleOperation;
  static QORMfErrorRows DefaultRows();
};

/// A cycle in the structure of features (inputs and outputs), found by analysis.
class QORMfErrInOutCycle : public QORMfErrorClass<QORMfErrInOutCycle, QORMfError> {
  QOR_CLASS(QORMfErrInOutCycle);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrInOutCycle;
  static QORMfErrorRows DefaultRows();
};

/// An inconsistent state inside the modeler; the error string says which.
class QORMfErrInternalError : public QORMfErrorClass<QORMfErrInternalError, QORMfError> {
  QOR_CLASS(QORMfErrInternalError);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrInternalError;
  static QORMfErrorRows DefaultRows();
};

/// An element that cannot be used; the base of the feature and B-rep object errors.
class QORMfErrInvalidElement : public QORMfErrorClass<QORMfErrInvalidElement, QORMfError> {
  QOR_CLASS(QORMfErrInvalidElement);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrInvalidElement;
  static QORMfErrorRows DefaultRows();
};

/// A feature that cannot be used.
class QORMfErrInvalidFeature : public QORMfErrorClass<QORMfErrInvalidFeature, QORMfErrInvalidElement> {
  QOR_CLASS(QORMfErrInvalidFeature);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrInvalidFeature;
  static QORMfErrorRows DefaultRows();
};

/// A B-rep feature (a reference to a face, edge or vertex) that cannot be used.
class QORMfErrInvalidBRepFeature : public QORMfErrorClass<QORMfErrInvalidBRepFeature, QORMfErrInvalidFeature> {
  QOR_CLASS(QORMfErrInvalidBRepFeature);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrInvalidBRepFeature;
  static QORMfErrorRows DefaultRows();
};

/// A B-rep feature whose resolution context is gone.
class QORMfErrInvalidBRepSupportKO : public QORMfErrorClass<QORMfErrInvalidBRepSupportKO, QORMfErrInvalidBRepFeature> {
  QOR_CLASS(QORMfErrInvalidBRepSupportKO);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrInvalidBRepSupportKO;
  static QORMfErrorRows DefaultRows();
};

/// A topological object that cannot be used.
class QORMfErrInvalidBRepObject : public QORMfErrorClass<QORMfErrInvalidBRepObject, QORMfErrInvalidElement> {
  QOR_CLASS(QORMfErrInvalidBRepObject);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrInvalidBRepObject;
  static QORMfErrorRows DefaultRows();
};

/// A destination (a father, a position) that cannot take what is moved or pasted there.
class QORMfErrInvalidDestination : public QORMfErrorClass<QORMfErrInvalidDestination, QORMfError> {
  QOR_CLASS(QORMfErrInvalidDestination);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrInvalidDestination;
  static QORMfErrorRows DefaultRows();
};

/// A name that cannot be given.
class QORMfErrInvalidName : public QORMfErrorClass<QORMfErrInvalidName, QORMfError> {
  QOR_CLASS(QORMfErrInvalidName);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrInvalidName;
  static QORMfErrorRows DefaultRows();
};

/// An element that is not of a type allowed where it is given.
class QORMfErrInvalidType : public QORMfErrorClass<QORMfErrInvalidType, QORMfError> {
  QOR_CLASS(QORMfErrInvalidType);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrInvalidType;
  static QORMfErrorRows DefaultRows();
};

/// An action that the modeler does not offer.
class QORMfErrNotYetImplemented : public QORMfErrorClass<QORMfErrNotYetImplemented, QORMfError> {
  QOR_CLASS(QORMfErrNotYetImplemented);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrNotYetImplemented;
  static QORMfErrorRows DefaultRows();
};

/// An object that had to be there is missing; the error string names it.
class QORMfErrNullPointerAccess : public QORMfErrorClass<QORMfErrNullPointerAccess, QORMfError> {
  QOR_CLASS(QORMfErrNullPointerAccess);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrNullPointerAccess;
  static QORMfErrorRows DefaultRows();
};

/// A request to update once more, raised by a build that changed its own inputs.
class QORMfErrRelaunchUpdate : public QORMfErrorClass<QORMfErrRelaunchUpdate, QORMfError> {
  QOR_CLASS(QORMfErrRelaunchUpdate);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrRelaunchUpdate;
  static QORMfErrorRows DefaultRows();
};

/// An import that would descend from itself.
class QORMfErrSelfDescendingImport : public QORMfErrorClass<QORMfErrSelfDescendingImport, QORMfError> {
  QOR_CLASS(QORMfErrSelfDescendingImport);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrSelfDescendingImport;
  static QORMfErrorRows DefaultRows();
};

/// An import that would refer to its own part.
class QORMfErrSelfExternalizeImport : public QORMfErrorClass<QORMfErrSelfExternalizeImport, QORMfError> {
  QOR_CLASS(QORMfErrSelfExternalizeImport);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  static constexpr const char* kKey = nlsMfErrSelfExternalizeImport;
  static QORMfErrorRows DefaultRows();
};

/// A feature that takes part in an update cycle. Its diagnostic and sick features are set by the
/// update that found the cycle.
class QORMfErrUpdateCycle : public QORMfErrorClass<QORMfErrUpdateCycle, QORMfErrUpdate> {
  QOR_CLASS(QORMfErrUpdateCycle);

 public:
  QORMfErrUpdateCycle() { SetCycleDetected(1); }
  explicit QORMfErrUpdateCycle(const QORUnicodeString& text) : QORMfErrorClass(text) { SetCycleDetected(1); }
  explicit QORMfErrUpdateCycle(std::uint32_t id) : QORMfErrorClass(id) { SetCycleDetected(1); }
  QORMfErrUpdateCycle(std::uint32_t id, const char* key, const char* catalog) : QORMfErrorClass(id, key, catalog) {
    SetCycleDetected(1);
  }
  static constexpr const char* kKey = nlsMfErrUpdateCycle;
  static QORMfErrorRows DefaultRows();
};

// The classes with data or constructors of their own.

/// A value outside its bounds; the error string reads "name = value not in [lower...upper]".
class QORMfErrOutOfRange : public QORMfErrorClass<QORMfErrOutOfRange, QORMfError> {
  QOR_CLASS(QORMfErrOutOfRange);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  /// Builds the base alone: the error string stays as the base made it.
  QORMfErrOutOfRange() : QORMfErrorClass(QORMfErrorId::Plain, kKey, nlsMfErrCatalog) {}
  QORMfErrOutOfRange(const QORUnicodeString& name, int index, int lower, int upper);
  QORMfErrOutOfRange(const QORUnicodeString& name, double index, double lower, double upper);
  explicit QORMfErrOutOfRange(const QORUnicodeString& text) = delete;
  static constexpr const char* kKey = nlsMfErrOutOfRange;
  static QORMfErrorRows DefaultRows();
};

/// Synchronising an import failed: its reference is inconsistent with it. The reference and the
/// import are the message parameters /p1 and /p2.
class QORMfErrSynchroInconsistent : public QORMfErrorClass<QORMfErrSynchroInconsistent, QORMfError> {
  QOR_CLASS(QORMfErrSynchroInconsistent);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  QORMfErrSynchroInconsistent() = default;
  QORMfErrSynchroInconsistent(const QORUnicodeString& text, QORUnicodeString reference, QORUnicodeString import);
  explicit QORMfErrSynchroInconsistent(const QORUnicodeString& text) = delete;
  static constexpr const char* kKey = nlsMfErrSynchroInconsistent;
  static QORMfErrorRows DefaultRows();
};

/// Synchronising an import failed: its reference is missing (parameter /p1).
class QORMfErrSynchroMissingReference : public QORMfErrorClass<QORMfErrSynchroMissingReference, QORMfError> {
  QOR_CLASS(QORMfErrSynchroMissingReference);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  QORMfErrSynchroMissingReference() = default;
  QORMfErrSynchroMissingReference(const QORUnicodeString& text, QORUnicodeString reference);
  explicit QORMfErrSynchroMissingReference(const QORUnicodeString& text) = delete;
  static constexpr const char* kKey = nlsMfErrSynchroMissingReference;
  static QORMfErrorRows DefaultRows();
};

/// Synchronising an import failed: its reference cannot be updated (parameters /p1 and /p2).
class QORMfErrSynchroNonUpdatableReference : public QORMfErrorClass<QORMfErrSynchroNonUpdatableReference, QORMfError> {
  QOR_CLASS(QORMfErrSynchroNonUpdatableReference);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  QORMfErrSynchroNonUpdatableReference() = default;
  QORMfErrSynchroNonUpdatableReference(const QORUnicodeString& text, QORUnicodeString reference,
                                       QORUnicodeString import);
  explicit QORMfErrSynchroNonUpdatableReference(const QORUnicodeString& text) = delete;
  static constexpr const char* kKey = nlsMfErrSynchroNonUpdatableReference;
  static QORMfErrorRows DefaultRows();
};

// The two classes that derive from the host's error base: they have no error string and no rows.

/// Importing a shape is not possible here.
class QORMfErrImportQORShape : public QORError {
  QOR_CLASS(QORMfErrImportQORShape);

 public:
  QORMfErrImportQORShape() : QORError(0, nlsMfErrImportQORShape, nlsMfErrCatalog) {}
  /// The text is not kept.
  explicit QORMfErrImportQORShape(const QORUnicodeString& /*text*/) : QORMfErrImportQORShape() {}
  QORMfErrImportQORShape(const char* key, const char* catalog) : QORError(0, key, catalog) {}
  explicit QORMfErrImportQORShape(std::uint32_t id) : QORError(id, nullptr, nullptr) {}
  QORMfErrImportQORShape(std::uint32_t id, const char* key, const char* catalog) : QORError(id, key, catalog) {}
  QORError_var CloneSelf() const override;
};

/// Memory ran out; made with the key and catalog of the message to show.
class QORMfErrLowMemory : public QORError {
  QOR_CLASS(QORMfErrLowMemory);

 public:
  QORMfErrLowMemory(const char* key, const char* catalog) : QORError(0, key, catalog) {}
  explicit QORMfErrLowMemory(std::uint32_t id) : QORError(id, nullptr, nullptr) {}
  QORMfErrLowMemory(std::uint32_t id, const char* key, const char* catalog) : QORError(id, key, catalog) {}
  QORError_var CloneSelf() const override;
};
