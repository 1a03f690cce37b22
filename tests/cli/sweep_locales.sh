# The locales the sweeps run under (sourced), each with the separator the C library's decimal point
# gives: en_ZA and fr_CH take '.' though Qt's own tables say ',', es_PE ',' though Qt says '.';
# ps_AF's point (U+066B) is outside Windows-1252.
# shellcheck disable=SC2034
locales=(
    ps_AF.UTF-8:. tr_TR.UTF-8:, tr_TR.ISO-8859-9:, az_AZ.UTF-8:, en_ZA.UTF-8:. es_PE.UTF-8:,
    fr_CH.UTF-8:. de_DE.UTF-8:, hy_AM.ARMSCII-8:.
)
