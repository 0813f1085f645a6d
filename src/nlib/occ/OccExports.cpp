/*
 * Holds the process's link to the loaded K40OCC: the table of function addresses, a call counter
 * per export, the library handle and its file name. BindOccLibrary resets all of them for a new
 * library. After that NLIB_OCC reads the table and comes to ResolveOccExport only for an entry
 * that is still null.
 */
#include "nlib/occ/OccExports.h"

#include "nlib/util/Format.h"
#include "nlib/util/ProcessSlot.h"

#include <dlfcn.h>

#include <array>

namespace nlib {

namespace {

constexpr int kExportCount = static_cast<int>(TOccExport::Count);

// Generated from the same list as TOccExport, so an export's enum value is also the index of its
// name here and of its counter in Calls.
constexpr std::array<const char*, kExportCount> kExportNames = {
#define NLIB_OCC_EXPORT_NAME(name) #name,
    NLIB_OCC_EXPORTS(NLIB_OCC_EXPORT_NAME)
#undef NLIB_OCC_EXPORT_NAME
};

// The addresses bound so far and the call counts; the counts outlive the library's unbinding.
struct TBinding {
    TOccExportTable Table;
    std::array<int, kExportCount> Calls{};
    QString FileName;
};

TBinding& Binding()
{
    // Built at the first use, which makes it independent of the order in which other files'
    // globals are initialised.
    static TBinding binding;
    return binding;
}

// The loaded K40OCC the table's addresses come from.
ProcessSlot<void*>& OccBoundLibrarySlot()
{
    static ProcessSlot<void*> slot("3-D export table");
    return slot;
}

} // namespace

TOccExportTable& OccExportTable()
{
    return Binding().Table;
}

void BindOccLibrary(void* handle, const QString& fileName)
{
    TBinding& binding = Binding();
    // BoundOccExport never resolves an entry that is not null, so addresses of the previous
    // library would go on being called without this reset.
    binding.Table = TOccExportTable();
    binding.Calls.fill(0);
    (void)OccBoundLibrarySlot().Exchange(handle);
    binding.FileName = fileName;
}

void UnbindOccLibrary()
{
    TBinding& binding = Binding();
    binding.Table = TOccExportTable();
    OccBoundLibrarySlot().Clear();
    binding.FileName.clear();
}

void* ResolveOccExport(TOccExport id)
{
    const TBinding& binding = Binding();
    const char* name = OccExportName(id);
    void* handle = OccBoundLibrarySlot().Get();
    // Checked before dlsym, because glibc takes a null handle as RTLD_DEFAULT and would search the
    // program's global symbols instead of failing.
    if (handle == nullptr)
        throw EOccExportNotFound(Format(u"K40OCC ist nicht geladen: %s", {QString::fromLatin1(name)}));
    void* address = ::dlsym(handle, name);
    if (address == nullptr)
        throw EOccExportNotFound(Format(u"Einsprungpunkt %s nicht gefunden in \"%s\"",
                                        {QString::fromLatin1(name), binding.FileName}));
    return address;
}

void CountOccExportCall(TOccExport id)
{
    // BoundOccExport resolves first and counts afterwards, so a call that ends in
    // EOccExportNotFound is not counted. The id must be below Count, as the index is unchecked.
    ++Binding().Calls[static_cast<std::size_t>(id)];
}

int OccExportCalls(TOccExport id)
{
    return Binding().Calls[static_cast<std::size_t>(id)];
}

const char* OccExportName(TOccExport id)
{
    return kExportNames[static_cast<std::size_t>(id)];
}

} // namespace nlib
