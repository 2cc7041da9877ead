# The sizes of the desktop's icon theme, in pixels, at which make_logos draws
# the application icon (icon-<side>.png): the package installs them and the
# picture check expects them. The C++ side reads iconThemeSides in
# ui/marks.h.
set(vantrel_icon_sides 16 24 32 48 64 128 256)
