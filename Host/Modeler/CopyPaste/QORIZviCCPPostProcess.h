#pragma once
// What other applications add to the copy and paste of a part: a call on every pasted copy around its
// update, and on every removed object before its removal.

#include "Host/Features/QORBaseUnknown_Associations.h"
#include "Host/Features/QORFormat.h"
#include "Host/Runtime/QORList.h"

class QORIZviCCPPostProcess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviCCPPostProcess);

 public:
  /// When the call comes: before the base update of the copies, or after their update, re-plug and renaming.
  enum Moment : std::int32_t { BeforeUpdate = 0, AfterUpdate = 1 };
  /// Where the copies go: into the part from a clipboard, into a clipboard, onto a designated paste target;
  /// AfterAccident when the paste failed and the copy is about to go.
  enum PasteContext : std::int32_t { FromClipboard = 0, IntoClipboard = 1, OntoPasteTarget = 2, AfterAccident = 3 };
  enum RemoveContext : std::int32_t { OnRemove = 0 };

  virtual HRESULT PostProcessPaste(const QORBaseUnknown_Associations& associations, const QORFormat* format,
                                   const Moment& moment, const PasteContext& context) = 0;
  virtual HRESULT PostProcessRemove(const QORListValQORBaseUnknown_var& removed, const RemoveContext& context) = 0;
};
using QORIZviCCPPostProcess_var = QORHandle<QORIZviCCPPostProcess>;

class QORIZviCCPComplement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviCCPComplement);

 public:
  /// Whether the paste went onto a designated paste target.
  enum PasteContext : std::int32_t { OnPaste = 0, OntoPasteTarget = 1 };
  enum RemoveContext : std::int32_t { OnRemove = 0 };

  virtual HRESULT PostProcessPaste(const QORListValQORBaseUnknown_var& copies, const QORFormat* format,
                                   const PasteContext& context) = 0;
  virtual HRESULT PostProcessRemove(const QORListValQORBaseUnknown_var& removed, const RemoveContext& context) = 0;
};
using QORIZviCCPComplement_var = QORHandle<QORIZviCCPComplement>;
