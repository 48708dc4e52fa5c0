/*
 * Classifies code points by kind, case and white space: ASCII by plain comparison, the rest by
 * utf8proc's general category. The negative geen_code_point takes the ASCII branch in each
 * function and comes out as overig, geen or false, without a category lookup.
 */
#include "tekst/lezen.h"

#include <utf8proc.h>

namespace kwistelaar {

tekensoort soort_van(std::int32_t code_point) {
    if (code_point < 0x80) {
        // Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 0x61, while '@'
        // gives 0x60 and '[' gives 0x7B, both just outside the range.
        return (code_point | 0x20) >= 'a' && (code_point | 0x20) <= 'z' ? tekensoort::letter : tekensoort::overig;
    }
    switch (utf8proc_category(code_point)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO: return tekensoort::letter;
        case UTF8PROC_CATEGORY_MN:
        case UTF8PROC_CATEGORY_MC:
        case UTF8PROC_CATEGORY_ME: return tekensoort::combinerend;
        default: return tekensoort::overig;
    }
}

kast kast_van(std::int32_t code_point) {
    if (code_point < 0x80) {
        if (code_point >= 'a' && code_point <= 'z') return kast::klein;
        if (code_point >= 'A' && code_point <= 'Z') return kast::hoofd;
        return kast::geen;
    }
    switch (utf8proc_category(code_point)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LT: return kast::hoofd;
        case UTF8PROC_CATEGORY_LL: return kast::klein;
        // Categories Lm and Lo end here too: letters to soort_van, yet without case.
        default: return kast::geen;
    }
}

bool is_wit(std::int32_t code_point) {
    // The range runs from 9 to 13, so it takes in line feed, vertical tab and form feed.
    if (code_point < 0x80) return code_point == ' ' || (code_point >= '\t' && code_point <= '\r');
    if (code_point == 0x85) return true;  // next line, a control character that ends a line
    switch (utf8proc_category(code_point)) {
        case UTF8PROC_CATEGORY_ZS:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP: return true;
        default: return false;
    }
}

}  // namespace kwistelaar
