# Writes OUTPUT, a keysym database in the form that Xlib reads, from the vendor keysym headers in
# the folder HEADERS. "#define SunXK_Props 0x1005FF70" becomes "SunProps: 1005FF70".

set(definition "^#define[ \t]+([A-Za-z0-9]+)XK_([A-Za-z0-9_]+)[ \t]+(_EVDEVK\\()?0x([0-9A-Fa-f]+)")
set(database "! Vendor keysyms, generated from the system's X headers.\n")

foreach(header DECkeysym.h HPkeysym.h Sunkeysym.h XF86keysym.h ap_keysym.h)
    if(NOT EXISTS ${HEADERS}/${header})
        continue()
    endif()
    file(STRINGS ${HEADERS}/${header} lines REGEX "${definition}")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "${definition}")
            continue()
        endif()
        set(name ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
        set(base 0)
        if(CMAKE_MATCH_3) # counted from the start of the range for Linux's event codes
            set(base 0x10081000)
        endif()
        math(EXPR value "${base} + 0x${CMAKE_MATCH_4}" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING ${value} 2 -1 digits)
        string(TOUPPER ${digits} digits)
        # The rest are a vendor's second names for standard keysyms.
        if(value GREATER 0xFFFF)
            string(APPEND database "${name}: ${digits}\n")
        endif()
    endforeach()
endforeach()

file(WRITE ${OUTPUT} "${database}")
