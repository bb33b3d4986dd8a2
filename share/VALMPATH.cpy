      * The area that the path/trace statements of a program translated
      * with PATH=Y fill: a trace number and a label. KELPRAN writes
      * COPY VALMPATH into the WORKING-STORAGE SECTION; cobc finds this
      * file with -I naming its folder.
       01  VALMOND-PARAM           VALUE SPACES.
           05  VALMOND-NUMBER      PIC X(4).
           05  VALMOND-LABEL       PIC X(30).
