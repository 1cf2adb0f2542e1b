#pragma once
// The document classes: daily tables and festival lists in `Months`,
// forecasts in `Rashifal`. Each class holds its document and nothing else;
// the build embeds the text of Months/<Class>.xml or Rashifal/<Class>.xml.
#include "core/registry/CalendarDocument.h"
#include "core/registry/document_list.h"

#define PANCHANG_DOCUMENT_CLASS(package, documentClass, key) \
    namespace package {                                      \
    struct documentClass {                                   \
        static CalendarDocument data;                        \
    };                                                       \
    }
PANCHANG_DOCUMENTS(PANCHANG_DOCUMENT_CLASS)
#undef PANCHANG_DOCUMENT_CLASS
