#pragma once
// Naming references: persistent, self-describing values built of atoms (one keyword text each) and labelled
// lists (a label and an ordered list of argument references). Every node is counted; a labelled list holds a
// reference on each of its arguments.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORNamingReference;
class QORNamingPrintable;
class QORNamingAtom;
using QORListPtrQORNamingReference = QORList<QORNamingReference*>;

/// The printable form of a reference: one text.
class QORNamingPrintable : public QORBaseUnknown {
  QOR_CLASS(QORNamingPrintable);

 public:
  explicit QORNamingPrintable(QORUnicodeString text) : text_(std::move(text)) {}
  const QORUnicodeString& GetPrintable() const { return text_; }
  /// The reference that this text prints: a labelled list "label(argument,...)", nested to any depth, or an
  /// atom. Null for a text that is not exactly one well-formed reference (an empty text, an unbalanced
  /// parenthesis, text after the end).
  QORHandle<QORNamingReference> BuildReference() const;

 private:
  QORUnicodeString text_;
};

class QORNamingReference : public QORBaseUnknown {
  QOR_CLASS(QORNamingReference);

 public:
  /// The reference written as one line: an atom is its text, a labelled list its label and its arguments
  /// in parentheses.
  virtual QORHandle<QORNamingPrintable> PrintableName() const = 0;

 protected:
  QORNamingReference() = default;
};

class QORNamingAtom : public QORNamingReference {
  QOR_CLASS(QORNamingAtom);

 public:
  explicit QORNamingAtom(QORUnicodeString text) : text_(std::move(text)) {}
  QORHandle<QORNamingPrintable> PrintableName() const override;
  const QORUnicodeString& GetText() const { return text_; }

 private:
  QORUnicodeString text_;
};

class QORNamingEtiquette : public QORNamingReference {
  QOR_CLASS(QORNamingEtiquette);

 public:
  /// Copies the label and takes a reference on every argument (null arguments are kept as null).
  QORNamingEtiquette(const QORNamingPrintable& label, const QORListPtrQORNamingReference& arguments);
  ~QORNamingEtiquette() override;
  /// The label as a new atom.
  QORHandle<QORNamingAtom> GetType() const;
  /// A new copy of the argument list; the pointers stay valid while this reference lives.
  std::unique_ptr<QORListPtrQORNamingReference> GetArgument() const;
  QORHandle<QORNamingPrintable> PrintableName() const override;

 private:
  QORUnicodeString label_;
  QORList<QORHandle<QORNamingReference>> arguments_;
};
